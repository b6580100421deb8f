// Opening a generated project of 2,000 units, each with a form, in the
// project tree on the offscreen platform: reading the project file, finding
// the units and forms on disk, filling and showing the tree.
#include "ProjectNodes.h"
#include "ProjectReader.h"
#include "ProjectTree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int UnitCount = 2000;

// The project names every unit as written on disk, or (MISCASED) in
// another letter case, so that every unit and form is found by the
// case-insensitive lookup.
QString GeneratedProject(const QTemporaryDir &dir, bool miscased)
{
    QByteArray text = "program Big;\r\n\r\nuses\r\n  Forms,\r\n";
    for (int i = 0; i < UnitCount; ++i) {
        const QString name = QStringLiteral("Unit%1").arg((i * 7919) % UnitCount, 4, 10, QLatin1Char('0'));
        for (const char *extension : {".pas", ".dfm"}) {
            QFile file(dir.filePath(QStringLiteral("src/") + name + QLatin1String(extension)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        const QString written = miscased ? name.toUpper() : name;
        text += "  " + name.toUtf8() + " in 'src\\" + written.toUtf8() + ".pas' {Form" + QByteArray::number(i) +
                "}" + (i + 1 < UnitCount ? ",\r\n" : ";\r\n");
    }
    text += "\r\n{$R *.res}\r\n\r\nbegin\r\n  Application.Run;\r\nend.\r\n";
    const QString project = dir.filePath(QStringLiteral("Big.dpr"));
    QFile file(project);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return project;
}

void OpenProject(benchmark::State &state, bool miscased)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("src"));
    const QString project = GeneratedProject(dir, miscased);
    TProjectTree tree;
    tree.resize(300, 800);
    tree.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QString error;
        if (!tree.LoadProject(project, error))
            state.SkipWithError(error.toStdString().c_str());
        QApplication::processEvents();
    }
    state.counters["units"] = double(tree.topLevelItem(0)->child(0)->childCount());
}

void BM_OpenProject(benchmark::State &state)
{
    OpenProject(state, false);
}

void BM_OpenMiscasedProject(benchmark::State &state)
{
    OpenProject(state, true);
}

// The parts: reading and resolving alone, and filling a tree that is not shown.
void BM_ReadProjectUnits(benchmark::State &state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("src"));
    const QString project = GeneratedProject(dir, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProjectUnits(project));
}

void BM_FillHiddenTree(benchmark::State &state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("src"));
    const TProjectRead read = ReadProjectUnits(GeneratedProject(dir, false));
    TProjectTree tree;
    for (auto _ : state)
        FillProjectTree(&tree, QStringLiteral("/p/Big.dpr"), read.Units);
}

BENCHMARK(BM_ReadProjectUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillHiddenTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMiscasedProject)->Unit(benchmark::kMillisecond);

} // namespace
