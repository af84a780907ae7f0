/*
 * Builds every line this computer player writes to the memo, in one place; each returns a new
 * string from its arguments, with means passed in already formatted as text and numbers turned
 * into text by std::to_string.
 */
#pragma once

#include <string>

namespace kebda::eros_texts {

// The lines "Erős" writes to the memo, one place for them all.
inline std::string Level() { return "Erős"; }
inline std::string Header(int seat, int samples)
{
    return "Erős, " + std::to_string(seat) + ". játékos: " + std::to_string(samples) + " leosztás kijátszva";
}
// One option's line: the card's name, the number of the pile it goes on, and its mean, indented
// two spaces under the header.
inline std::string Option(const std::string& card, int pile, const std::string& mean)
{
    return "  " + card + " -> " + std::to_string(pile) + ". halom: átlag " + mean;
}
inline std::string Opening(const std::string& card, const std::string& mean)
{
    return "  kezdés " + card + ": átlag " + mean;
}
inline std::string OtherOpens(const std::string& mean) { return "  ha más kezd: átlag " + mean; }
inline std::string Price(int price) { return "  ár: " + std::to_string(price); }
inline std::string Chosen(const std::string& card) { return "Választott lap: " + card; }
inline std::string Forced(const std::string& card) { return "Egyetlen lehetséges lap: " + card; }
inline std::string NoCard() { return "Nincs lerakható lap: passz"; }

} // namespace kebda::eros_texts
