#pragma once
// Where the program's own files live. Files the program writes (recent files,
// search histories) belong to the per-user data folder; files the user or the
// package provides (style file, configuration template, runner, language
// libraries) are looked up in the per-user data folder first, then in the
// installed folder of their kind, then beside the executable (the build
// tree). Nothing else computes these paths.

#include <QString>

namespace AppPaths {

// The organisation and application names of the settings and data folders.
inline constexpr const char *OrganizationName = "Fernwick";
inline constexpr const char *ApplicationName = "Tolvane";

// What a provided file is for, which decides where an installation keeps it.
enum class ProvidedKind {
    Data, // read: the style file, the configuration template
    Code, // loaded or run: the language libraries, the console runner
};

// The folder of the running executable, without a trailing separator; empty
// when no application object can tell it.
QString ProgramFolder();

// Where an installation keeps provided files of KIND (<prefix>/share/tolvane
// or <prefix>/lib/tolvane), found from the executable's folder so that a
// moved prefix keeps working; empty when the executable's folder is unknown.
QString InstalledFolder(ProvidedKind kind);

// The per-user data folder (created on demand by WritableDataFile).
QString UserDataFolder();

// The full path under which the program writes its data file NAME; the
// folder is created when missing.
QString WritableDataFile(const QString &name);

// The full path of the provided file NAME: the first of its candidates that
// exists, else empty.
QString FindProvidedFile(const QString &name, ProvidedKind kind = ProvidedKind::Data);

// The candidate paths FindProvidedFile tries, in order: the per-user data
// folder, the installed folder of KIND, the executable's folder. Absolute
// paths only, so the working folder never takes part.
QStringList ProvidedFileCandidates(const QString &name, ProvidedKind kind = ProvidedKind::Data);

} // namespace AppPaths
