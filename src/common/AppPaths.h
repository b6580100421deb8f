#pragma once
// Where the program's own files live. Files the program writes (recent files,
// search histories) belong to the per-user data folder; files the user or the
// package provides (style file, configuration template, runner, language
// libraries) are looked up in the per-user data folder first and then beside
// the executable. Nothing else computes these paths.

#include <QString>

namespace AppPaths {

// The organisation and application names of the settings and data folders.
inline constexpr const char *OrganizationName = "Fernwick";
inline constexpr const char *ApplicationName = "Tolvane";

// The folder of the running executable, without a trailing separator.
QString ProgramFolder();

// The per-user data folder (created on demand by WritableDataFile).
QString UserDataFolder();

// The full path under which the program writes its data file NAME; the
// folder is created when missing.
QString WritableDataFile(const QString &name);

// The full path of the provided file NAME: the per-user data folder's copy if
// it exists, else the one beside the executable if it exists, else empty.
QString FindProvidedFile(const QString &name);

// The candidate paths FindProvidedFile tries, in order (absolute paths only).
QStringList ProvidedFileCandidates(const QString &name);

} // namespace AppPaths
