#pragma once
// The places a go-to-declaration jump started from, for Alt+Left and
// Alt+Right: a back list and a forward list of at most MaxPlaces places
// each. A new jump clears the forward list; going back or forward keeps the
// place left behind on the other list, so that the way back returns to it.

#include <QString>

#include <deque>

struct TJumpPlace {
    QString Path; // the page's file; empty for an unnamed page
    int Line = 0, Column = 0;
    bool operator==(const TJumpPlace &other) const = default;
};

class TJumpHistory {
public:
    static constexpr int MaxPlaces = 50;

    // A jump starts at FROM. The oldest place goes beyond MaxPlaces.
    void Jumped(const TJumpPlace &from);
    // The place to go back to, leaving CURRENT on the forward list; false
    // when there is none.
    bool Back(const TJumpPlace &current, TJumpPlace &to);
    // The place to go forward to, leaving CURRENT on the back list; false
    // when there is none.
    bool Forward(const TJumpPlace &current, TJumpPlace &to);
    bool CanBack() const { return !FBack.empty(); }
    bool CanForward() const { return !FForward.empty(); }

private:
    static void Push(std::deque<TJumpPlace> &places, const TJumpPlace &place);
    std::deque<TJumpPlace> FBack, FForward; // the nearest place last
};
