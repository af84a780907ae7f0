#pragma once

#include <QString>

#include <string>

namespace language {

// The texts the game's core writes on the board (offer and pass hints, the result of a deal,
// the empty picture frame) in the language shown. The core knows only Hungarian, so the
// window translates them where it puts them on its controls; text the core did not make from
// one of its forms (a picture's file name, a number) comes back unchanged.
QString FromCore(const std::string& text);

} // namespace language
