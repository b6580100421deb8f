// Line-state passes over large real source trees, and painting one screen.
// The texts come from Debian packages (each can be overridden by a variable):
// Pascal from fpc-source, HTML from python3-doc, PHP from php-phpseclib, CSS
// from libjs-bootstrap4. Each web corpus is also run as one minified line of
// 1 MB, made by joining its lines.
#include "EditList.h"
#include "FormatUtils.h"
#include "HighlighterFactory.h"
#include "Lists.h"

#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

enum TCorpus { cPascal, cHtml, cPhp, cCss };

// Says where a corpus comes from. Root is replaced by the environment variable's value when that
// value is set and non-empty. Patterns are the file names searched under the root. Package is
// named only in the skip message.
struct TCorpusSource {
    const char *Variable; // overrides Root
    const char *Root;
    QStringList Patterns;
    const char *Package;
};

TCorpusSource SourceOf(TCorpus corpus)
{
    switch (corpus) {
    case cPascal:
        return {"TOLVANE_PASCAL_TREE", "/usr/share/fpcsrc",
                {"*.pas", "*.pp", "*.inc", "*.dpr", "*.lpr"}, "fpc-source"};
    case cHtml:
        return {"TOLVANE_HTML_TREE", "/usr/share/doc/python3-doc/html/", {"*.html", "*.htm"}, "python3-doc"};
    case cPhp:
        return {"TOLVANE_PHP_TREE", "/usr/share/php", {"*.php"}, "php-phpseclib"};
    case cCss:
    // cCss and any other value share the CSS tree.
    default:
        return {"TOLVANE_CSS_TREE", "/usr/share/nodejs", {"*.css"}, "libjs-bootstrap4"};
    }
}

// Every matching file of the corpus's tree, concatenated.
const QByteArray &CorpusBytes(TCorpus corpus)
{
    // Each corpus is read once per process and then served from this map. The returned reference
    // stays valid, because std::map does not move its elements when later ones are inserted.
    static std::map<TCorpus, QByteArray> cache;
    auto it = cache.find(corpus);
    if (it != cache.end())
        return it->second;
    const TCorpusSource source = SourceOf(corpus);
    QString root = qEnvironmentVariable(source.Variable);
    if (root.isEmpty())
        root = QString::fromLatin1(source.Root);
    QByteArray all;
    // Files are appended in the iterator's order with no separator added. A file that does not end
    // in a line break therefore runs into the first line of the next file.
    QDirIterator files(root, source.Patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Files that cannot be opened are skipped. A corpus with no readable files gives empty
        // bytes, which callers turn into a skip.
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return cache.emplace(corpus, all).first->second;
}

// The corpus as lines, or as one line of 1 MB: its text minified by
// dropping the line breaks, repeated as needed.
struct TText {
    TEditList Lines;
    qsizetype Bytes = 0;
};

TText &CorpusText(TCorpus corpus, bool oneLine)
{
    // The cache is keyed by corpus and by whether it is one line, so each variant is built once.
    // The unique_ptr keeps each TText at a fixed address for the references handed out.
    static std::map<std::pair<TCorpus, bool>, std::unique_ptr<TText>> cache;
    std::unique_ptr<TText> &text = cache[{corpus, oneLine}];
    if (text)
        return *text;
    text = std::make_unique<TText>();
    QByteArray bytes = CorpusBytes(corpus);
    // Removing CR and LF joins every line. Doubling then reaches 1 MiB in a few steps, for example
    // 300 KiB to 600 KiB to 1.2 MiB, and the result is truncated to 1,048,576 bytes. Empty bytes
    // skip this block, since doubling them would never grow.
    if (oneLine && !bytes.isEmpty()) {
        bytes.replace('\r', "").replace('\n', "");
        while (bytes.size() < 1 << 20)
            bytes += bytes;
        bytes.truncate(1 << 20);
        // Bytes with the high bit set are chopped from the end until an ASCII byte ends the text.
        // This keeps a UTF-8 character cut by the truncation out of Decode, and it can also drop
        // whole non-ASCII characters that ended there.
        while (!bytes.isEmpty() && (uchar(bytes.back()) & 0x80)) // no cut UTF-8 sequence
            bytes.chop(1);
    }
    text->Lines.Decode(bytes);
    text->Bytes = bytes.size();
    return *text;
}

void BM_RecomputeLineStatesFullPass(benchmark::State &state, TCorpus corpus, TFormatType type, bool oneLine)
{
    TText &text = CorpusText(corpus, oneLine);
    const TEditList &lines = text.Lines;
    if (lines.Count() == 0) {
        const TCorpusSource source = SourceOf(corpus);
        const std::string why = std::string("no files found (install ") + source.Package + " or set "
                                + source.Variable + ")";
        state.SkipWithError(why.c_str());
        return;
    }
    const auto highlighter = CreateFormatHighlighter(type, TPasTokenStyles());
    TIntegerList bits;
    for (auto _ : state) {
        state.PauseTiming();
        bits.Clear();
        bits.AllocBy(lines.Count());
        state.ResumeTiming();
        benchmark::DoNotOptimize(highlighter->RecomputeLineStates(lines, bits, 0, lines.Count() - 1, true));
    }
    // The corpus bytes are counted once per iteration, so the reported rate is corpus bytes per
    // second of one full pass.
    state.SetBytesProcessed(state.iterations() * text.Bytes);
    state.counters["lines"] = lines.Count();
}

// Runs during static initialization, before main. The bool only exists to trigger the
// registrations. Each run binds its corpus, type and line mode as the extra arguments of
// BM_RecomputeLineStatesFullPass.
const bool registeredRecomputeLineStates = [] {
    struct Run {
        const char *Name;
        TCorpus Corpus;
        TFormatType Type;
        bool OneLine;
    };
    // One corpus is paired with several types: HTML with ftWeb and ftHtml, CSS with ftWeb and
    // ftUni. Only the web corpora get one-line variants.
    const Run runs[] = {
        {"pascal", cPascal, ftPas, false},
        {"html_web", cHtml, ftWeb, false},
        {"php_web", cPhp, ftWeb, false},
        {"css_web", cCss, ftWeb, false},
        {"html_markup", cHtml, ftHtml, false},
        {"css_universal", cCss, ftUni, false},
        {"html_web_one_line_1MB", cHtml, ftWeb, true},
        {"php_web_one_line_1MB", cPhp, ftWeb, true},
        {"css_web_one_line_1MB", cCss, ftWeb, true},
        {"html_markup_one_line_1MB", cHtml, ftHtml, true},
        {"css_universal_one_line_1MB", cCss, ftUni, true},
    };
    for (const Run &run : runs) {
        benchmark::RegisterBenchmark((std::string("BM_RecomputeLineStatesFullPass/") + run.Name).c_str(),
                                     BM_RecomputeLineStatesFullPass, run.Corpus, run.Type, run.OneLine)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

// One screen of ROWS rows by 160 columns from line FIRST on, scrolled to COLUMN.
void PaintScreen(benchmark::State &state, TEditList &all, TFormatType type, int first, int rows, int column)
{
    const auto highlighter = CreateFormatHighlighter(type, TPasTokenStyles());
    TIntegerList lineBits;
    lineBits.AllocBy(all.Count());
    // Line states are computed once, before timing, starting at most 5000 lines above first. For
    // example, first 100,000 starts at 95,000, and first 3000 starts at 0. Only the drawing is
    // timed.
    highlighter->RecomputeLineStates(all, lineBits, std::max(0, first - 5000), first + rows, true);
    const QFont font(QStringLiteral("Courier New"), 10);
    const QFontMetrics metrics(font);
    // The cell width is the advance of 'W', and the row height is the font height plus 2 pixels.
    // The image is 160 cells wide and rows rows high.
    const int cw = metrics.horizontalAdvance(u'W');
    const int ih = metrics.height() + 2;
    QImage image(160 * cw, rows * ih, QImage::Format_ARGB32_Premultiplied);
    std::vector<QString> texts;
    // Control characters are turned into spaces once, outside the timed loop.
    for (int i = 0; i < rows; ++i)
        texts.push_back(ControlCharsToSpaces(all.Strings(first + i)));
    for (auto _ : state) {
        // A new painter opens on the same image each iteration, so each timed pass includes
        // beginning and ending the paint.
        QPainter painter(&image);
        painter.setFont(font);
        for (int i = 0; i < rows; ++i) {
            const qint32 bits = lineBits.GetValue(first + i);
            TLinePaint line;
            line.Canvas = &painter;
            line.CharWidth = cw;
            line.ItemHeight = ih;
            line.Rect = QRect(0, i * ih, image.width(), ih);
            line.FirstColumn = column;
            line.Text = texts[i];
            // A line's state is passed to DrawText only when ContinuedBit is set; otherwise
            // DrawText gets 0.
            line.LineBits = GetBit(bits, LineBit::ContinuedBit) ? bits : 0;
            highlighter->DrawText(line);
        }
    }
}

void BM_PaintScreen(benchmark::State &state, TCorpus corpus, TFormatType type)
{
    TEditList &all = CorpusText(corpus, false).Lines;
    if (all.Count() < 120)
        return state.SkipWithError("corpus too small or missing");
    // Draws 60 rows from the middle line, scrolled to column 1. The 120-line check keeps these
    // rows within the text: with 120 lines, first is 60 and rows 60 to 119 are drawn.
    PaintScreen(state, all, type, all.Count() / 2, 60, 1);
}
BENCHMARK_CAPTURE(BM_PaintScreen, pascal, cPascal, ftPas)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PaintScreen, html_web, cHtml, ftWeb)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The one line of 1 MB, seen from its start and from its middle.
void BM_PaintOneLine(benchmark::State &state, TCorpus corpus, TFormatType type, int column)
{
    TEditList &line = CorpusText(corpus, true).Lines;
    if (line.Count() != 1)
        return state.SkipWithError("corpus missing");
    PaintScreen(state, line, type, 0, 1, column);
}
const bool registeredPaintOneLine = [] {
    struct Run {
        const char *Name;
        TCorpus Corpus;
        TFormatType Type;
    };
    const Run runs[] = {
        {"html_web", cHtml, ftWeb}, {"php_web", cPhp, ftWeb}, {"css_web", cCss, ftWeb}, {"html_markup", cHtml, ftHtml}};
    for (const Run &run : runs) {
        for (const auto &[where, column] : {std::pair("start", 0), std::pair("middle", 1 << 19)}) {
            benchmark::RegisterBenchmark((std::string("BM_PaintOneLine/") + run.Name + "_" + where).c_str(),
                                         BM_PaintOneLine, run.Corpus, run.Type, column)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    return true;
}();

} // namespace
