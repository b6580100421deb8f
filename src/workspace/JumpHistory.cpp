/*
 * Keeps each list as a deque with the nearest place at its back. Push drops the front entry once a
 * list has more than MaxPlaces, so 51 pushes keep the latest 50.
 */
#include "JumpHistory.h"

void TJumpHistory::Push(std::deque<TJumpPlace> &places, const TJumpPlace &place)
{
    places.push_back(place);
    if (places.size() > size_t(MaxPlaces))
        places.pop_front();
}

void TJumpHistory::Jumped(const TJumpPlace &from)
{
    Push(FBack, from);
    // After a new jump, the old forward places can no longer be reached.
    FForward.clear();
}

bool TJumpHistory::Back(const TJumpPlace &current, TJumpPlace &to)
{
    if (FBack.empty())
        return false;
    to = FBack.back();
    FBack.pop_back();
    Push(FForward, current);
    return true;
}

bool TJumpHistory::Forward(const TJumpPlace &current, TJumpPlace &to)
{
    if (FForward.empty())
        return false;
    to = FForward.back();
    FForward.pop_back();
    Push(FBack, current);
    return true;
}
