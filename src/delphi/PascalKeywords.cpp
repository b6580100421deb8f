/*
 * Looks up Pascal reserved words, context words and routine directives without regard to ASCII
 * case. At compile time the Words list is hashed into an open-addressing table, and masks of first
 * and last characters are built for each word length. Find rejects most words with the length
 * bounds and those masks alone, then lowers the word into a small buffer and probes the table.
 * KeywordOf and IsRoutineDirective both read the one entry Find returns.
 */
#include "PascalKeywords.h"

#include <array>

namespace {

// A flag bit rather than a kind, because a word can be both a keyword and a directive, as "inline"
// is.
enum TWordFlag : uint8_t { wfDirective = 1 };

struct TWord {
    // Must be lower case, 2 to MaxWord bytes long, and made only of letters, digits and '_'.
    // Longer text would index past the Edges arrays, and other characters would share CharBit's
    // bit 63.
    std::string_view Text; // lower case
    TKeyword Keyword;
    uint8_t Flags = 0;
};

// The table has far fewer entries than Slots, which BuildTable's probe loop needs in order to find
// free slots. Find returns the first entry along a probe chain whose text matches.
constexpr TWord Words[] = {
    {"and", TKeyword::And}, {"array", TKeyword::Array}, {"as", TKeyword::As}, {"asm", TKeyword::Asm},
    {"begin", TKeyword::Begin}, {"case", TKeyword::Case}, {"class", TKeyword::Class},
    {"const", TKeyword::Const}, {"constructor", TKeyword::Constructor},
    {"destructor", TKeyword::Destructor}, {"dispinterface", TKeyword::DispInterface},
    {"div", TKeyword::Div}, {"do", TKeyword::Do}, {"downto", TKeyword::DownTo}, {"else", TKeyword::Else},
    {"end", TKeyword::End}, {"except", TKeyword::Except}, {"exports", TKeyword::Exports},
    {"file", TKeyword::File}, {"finalization", TKeyword::Finalization}, {"finally", TKeyword::Finally},
    {"for", TKeyword::For}, {"function", TKeyword::Function}, {"goto", TKeyword::Goto}, {"if", TKeyword::If},
    {"implementation", TKeyword::Implementation}, {"in", TKeyword::In}, {"inherited", TKeyword::Inherited},
    {"initialization", TKeyword::Initialization}, {"inline", TKeyword::Inline, wfDirective},
    {"interface", TKeyword::Interface}, {"is", TKeyword::Is}, {"label", TKeyword::Label},
    {"library", TKeyword::Library}, {"mod", TKeyword::Mod}, {"nil", TKeyword::Nil}, {"not", TKeyword::Not},
    {"object", TKeyword::Object}, {"of", TKeyword::Of}, {"or", TKeyword::Or}, {"out", TKeyword::Out},
    {"packed", TKeyword::Packed}, {"procedure", TKeyword::Procedure}, {"program", TKeyword::Program},
    {"property", TKeyword::Property}, {"raise", TKeyword::Raise}, {"record", TKeyword::Record},
    {"repeat", TKeyword::Repeat}, {"resourcestring", TKeyword::ResourceString}, {"set", TKeyword::Set},
    {"shl", TKeyword::Shl}, {"shr", TKeyword::Shr}, {"string", TKeyword::String}, {"then", TKeyword::Then},
    {"threadvar", TKeyword::ThreadVar}, {"to", TKeyword::To}, {"try", TKeyword::Try}, {"type", TKeyword::Type},
    {"unit", TKeyword::Unit}, {"until", TKeyword::Until}, {"uses", TKeyword::Uses}, {"var", TKeyword::Var},
    {"while", TKeyword::While}, {"with", TKeyword::With}, {"xor", TKeyword::Xor},
    {"absolute", TKeyword::Absolute}, {"automated", TKeyword::Automated}, {"bitpacked", TKeyword::BitPacked},
    {"contains", TKeyword::Contains}, {"default", TKeyword::Default}, {"generic", TKeyword::Generic},
    {"helper", TKeyword::Helper}, {"operator", TKeyword::Operator}, {"package", TKeyword::Package},
    {"private", TKeyword::Private}, {"protected", TKeyword::Protected}, {"public", TKeyword::Public},
    {"published", TKeyword::Published}, {"reference", TKeyword::Reference}, {"requires", TKeyword::Requires},
    {"specialize", TKeyword::Specialize}, {"strict", TKeyword::Strict},
    // Directives that may follow a routine heading; no keywords of their own.
    {"abstract", TKeyword::None, wfDirective}, {"alias", TKeyword::None, wfDirective},
    {"assembler", TKeyword::None, wfDirective}, {"cdecl", TKeyword::None, wfDirective},
    {"compilerproc", TKeyword::None, wfDirective}, {"cppdecl", TKeyword::None, wfDirective},
    {"deprecated", TKeyword::None, wfDirective}, {"dispid", TKeyword::None, wfDirective},
    {"dynamic", TKeyword::None, wfDirective}, {"enumerator", TKeyword::None, wfDirective},
    {"experimental", TKeyword::None, wfDirective}, {"export", TKeyword::None, wfDirective},
    {"external", TKeyword::None, wfDirective}, {"far", TKeyword::None, wfDirective},
    {"far16", TKeyword::None, wfDirective}, {"final", TKeyword::None, wfDirective},
    {"forward", TKeyword::None, wfDirective}, {"hardfloat", TKeyword::None, wfDirective},
    {"internconst", TKeyword::None, wfDirective}, {"internproc", TKeyword::None, wfDirective},
    {"interrupt", TKeyword::None, wfDirective}, {"iocheck", TKeyword::None, wfDirective},
    {"local", TKeyword::None, wfDirective}, {"message", TKeyword::None, wfDirective},
    {"ms_abi_cdecl", TKeyword::None, wfDirective}, {"ms_abi_default", TKeyword::None, wfDirective},
    {"mwpascal", TKeyword::None, wfDirective}, {"near", TKeyword::None, wfDirective},
    {"noinline", TKeyword::None, wfDirective}, {"noreturn", TKeyword::None, wfDirective},
    {"nostackframe", TKeyword::None, wfDirective}, {"oldfpccall", TKeyword::None, wfDirective},
    {"overload", TKeyword::None, wfDirective}, {"override", TKeyword::None, wfDirective},
    {"pascal", TKeyword::None, wfDirective}, {"platform", TKeyword::None, wfDirective},
    {"register", TKeyword::None, wfDirective}, {"reintroduce", TKeyword::None, wfDirective},
    {"rtlproc", TKeyword::None, wfDirective}, {"safecall", TKeyword::None, wfDirective},
    {"saveregisters", TKeyword::None, wfDirective}, {"softfloat", TKeyword::None, wfDirective},
    {"static", TKeyword::None, wfDirective}, {"stdcall", TKeyword::None, wfDirective},
    {"syscall", TKeyword::None, wfDirective}, {"sysv_abi_cdecl", TKeyword::None, wfDirective},
    {"sysv_abi_default", TKeyword::None, wfDirective}, {"unimplemented", TKeyword::None, wfDirective},
    {"unsafe", TKeyword::None, wfDirective}, {"varargs", TKeyword::None, wfDirective},
    {"vectorcall", TKeyword::None, wfDirective}, {"virtual", TKeyword::None, wfDirective},
    {"weakexternal", TKeyword::None, wfDirective}, {"winapi", TKeyword::None, wfDirective},
};

// The length of the longest text in Words ("sysv_abi_default" has 16 bytes); also the size of
// Find's lowercase buffer.
constexpr std::size_t MaxWord = 16;
// Far more slots than words, so probe chains stay short and every failed lookup soon reaches an
// empty slot.
constexpr std::size_t Slots = 1024;

constexpr char Lower(char c)
{
    // Folds only ASCII A–Z; other bytes pass unchanged, so a word with non-ASCII letters never
    // matches.
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

constexpr uint32_t Hash(std::string_view lower)
{
    // Starts from the length, then mixes in each byte with an xor and a multiply. Being constexpr,
    // it gives BuildTable and Find the same value for the same text.
    uint32_t h = uint32_t(lower.size()) * 0x9E3779B1u;
    for (const char c : lower)
        h = (h ^ uint8_t(c)) * 0x01000193u;
    return h;
}

// Open addressing over a table built at compile time: a word costs one
// hash of at most MaxWord bytes and usually one comparison.
constexpr std::array<int16_t, Slots> BuildTable()
{
    // -1 marks an empty slot; indices into Words fit easily in int16_t.
    std::array<int16_t, Slots> table{};
    for (auto &slot : table)
        slot = -1;
    for (std::size_t i = 0; i < std::size(Words); ++i) {
        std::size_t at = Hash(Words[i].Text) % Slots;
        // Linear probing: a taken slot sends the word on to the next one, wrapping at Slots.
        while (table[at] >= 0)
            at = (at + 1) % Slots;
        table[at] = int16_t(i);
    }
    return table;
}

constexpr auto Table = BuildTable();

// The bit of a word's character in the masks below: letters, digits, "_".
constexpr int CharBit(char lower)
{
    if (lower >= 'a' && lower <= 'z')
        return lower - 'a';
    if (lower >= '0' && lower <= '9')
        return 26 + lower - '0';
    // Any other byte gets bit 63, which no table word sets, so a word that starts or ends with
    // such a byte fails the edge test at once.
    return lower == '_' ? 36 : 63;
}

// Per word length, the characters a word of the table starts and ends with:
// most names fail this test and are never hashed.
struct TEdges {
    // Indexed by word length from 0 to MaxWord. Each mask holds the CharBit of every first (or
    // last) character among table words of that length. E.g. First[2] holds the bits of a, d, i, o
    // and t (as, do, if, in, is, of, or, to).
    std::array<uint64_t, MaxWord + 1> First{}, Last{};
};

constexpr TEdges BuildEdges()
{
    TEdges edges;
    for (const TWord &word : Words) {
        edges.First[word.Text.size()] |= uint64_t(1) << CharBit(word.Text.front());
        edges.Last[word.Text.size()] |= uint64_t(1) << CharBit(word.Text.back());
    }
    return edges;
}

constexpr TEdges Edges = BuildEdges();

// The entry WORD spells in any ASCII case, else null.
const TWord *Find(std::string_view word)
{
    // These bounds also keep the Edges indexing and the lowercase buffer within range.
    if (word.size() < 2 || word.size() > MaxWord)
        return nullptr;
    // E.g. "Foo": 'f' starts the 3-letter words "for" and "far", but no 3-letter word ends in 'o',
    // so it is rejected without hashing.
    if (!(Edges.First[word.size()] & (uint64_t(1) << CharBit(Lower(word.front()))))
        || !(Edges.Last[word.size()] & (uint64_t(1) << CharBit(Lower(word.back())))))
        return nullptr;
    // No terminator is needed: key views exactly the word's length.
    char lower[MaxWord];
    for (std::size_t i = 0; i < word.size(); ++i)
        lower[i] = Lower(word[i]);
    const std::string_view key(lower, word.size());
    // Follows the same probe path BuildTable used, and stops at the first empty slot. A missing
    // word always reaches one, since the table is never full.
    for (std::size_t at = Hash(key) % Slots; Table[at] >= 0; at = (at + 1) % Slots) {
        if (Words[Table[at]].Text == key)
            return &Words[Table[at]];
    }
    return nullptr;
}

} // namespace

TKeyword KeywordOf(std::string_view word)
{
    const TWord *entry = Find(word);
    return entry ? entry->Keyword : TKeyword::None;
}

bool IsRoutineDirective(std::string_view word)
{
    const TWord *entry = Find(word);
    // A reserved word flagged as a directive ("inline") counts here as well.
    return entry && (entry->Flags & wfDirective);
}
