#pragma once

#include "game/Cards.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kebda {

// Card code from its diagnostic name, so hands in tests read like the memo. Not for
// initialising globals: CardNames is itself a global of another file.
inline int Code(std::string_view name)
{
    for (int card = 1; card <= CardCount; ++card)
        if (CardNames[card] == name)
            return card;
    throw std::invalid_argument(std::string(name));
}

inline HandRow HandOf(std::initializer_list<std::string_view> names)
{
    HandRow hand;
    int slot = 1;
    for (std::string_view name : names)
        hand[slot++] = name == "**" ? 0 : Code(name);
    return hand;
}

} // namespace kebda
