#pragma once
// Scanning bytes sixteen or thirty-two at a time: a search text, exactly or
// with the ASCII letters folded, and the line breaks as the editor counts
// them.
// Both run over the file buffers without a folded copy of them.

#include <QByteArray>
#include <QByteArrayView>

// A search text in bytes. Candidates are found by two of its bytes, the
// ones most rarely seen in source text, and then compared in full.
class TByteKey {
public:
    // With FOLD, a-z and A-Z in KEY match either case; all other bytes,
    // those of UTF-8 sequences included, match only themselves.
    TByteKey(QByteArrayView Key, bool Fold);

    qsizetype Size() const { return FSize; }
    // The first place in [P, END) where the key begins and ends; nullptr
    // when there is none.
    const uchar *Find(const uchar *P, const uchar *End) const;

private:
    bool MatchesAt(const uchar *P) const;
#if defined(__x86_64__)
    // The first hit as far as whole 32-byte vectors reach; P moves on to
    // where the search stopped.
    const uchar *FindWide(const uchar *&P, const uchar *End) const;
#endif

    qsizetype FSize = 0;
    // Byte I of the text matches when (byte | FOr[i]) == FIs[i].
    QByteArray FOr;
    QByteArray FIs;
    qsizetype FProbe1 = 0;
    qsizetype FProbe2 = 0;
};

// The line breaks that end lines in [P, END) as the editor counts them:
// every LF, and every CR not followed by an LF. END[0] must be readable
// when P < END: a CR at END - 1 is judged by it.
qsizetype CountLineBreaks(const uchar *P, const uchar *End);
