#include "game/HeadlessView.h"

namespace kebda {

void HeadlessView::Sink::Append(const std::string& line)
{
    if (keep)
        lines.push_back(line);
}

} // namespace kebda
