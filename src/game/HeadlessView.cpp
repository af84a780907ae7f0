/*
 * Keeps a memo line only when the view was built to keep its memo.
 */
#include "game/HeadlessView.h"

namespace kebda {

void HeadlessView::Sink::Append(const std::string& line)
{
    if (keep)
        KeptLines::Append(line);
}

} // namespace kebda
