// The cost of a text lookup and of re-applying a window's texts on a
// language change, with the real libraries from the folder it runs in.
#include "FormManager.h"
#include "LangStr.h"
#include "LanguageManager.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_GetLangStrHit(benchmark::State &state)
{
    TLanguageManager languages;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLangStr(20500, QStringLiteral("\"%s\" wurde geändert. Speichern?")));
}
BENCHMARK(BM_GetLangStrHit);

void BM_GetLangStrMiss(benchmark::State &state)
{
    TLanguageManager languages;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLangStr(21451, QStringLiteral("Seiten")));
}
BENCHMARK(BM_GetLangStrMiss);

// A window of N labels, all listed in its table; SWITCH alternates the
// language (a library unload and load each time), else the same language is
// set again, which only re-applies the texts.
void RunLanguageChanges(benchmark::State &state, bool switchLanguage)
{
    TLanguageManager languages;
    TFormContext context(QString(), &languages);
    QDialog form;
    auto *manager = new TFormManager(&form, context);
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i) {
        auto *label = new QLabel(&form);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        lines << QStringLiteral("Label%1\t%2\tSimpleUser").arg(i).arg(21300 + i % 18);
    }
    manager->SetStrings(lines);
    manager->Loaded();
    bool german = false;
    for (auto _ : state) {
        german = switchLanguage && !german;
        manager->SetLanguage(german ? laGerman : laEnglish);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LanguageSwitch(benchmark::State &state)
{
    RunLanguageChanges(state, true);
}
BENCHMARK(BM_LanguageSwitch)->Arg(100)->Arg(1000);

void BM_TextsReapplied(benchmark::State &state)
{
    RunLanguageChanges(state, false);
}
BENCHMARK(BM_TextsReapplied)->Arg(100)->Arg(1000);

} // namespace
