#pragma once

#include "io/calculationsheet.h"

#include <optional>

class QWidget;

// "計算書の表題": edits the title block of the sheet, offering today as 作成日 while it has
// none. Each box takes as many characters as the sheet prints whole (TitleBlockFieldLength),
// cuts a longer text given to it, and says so beneath while a box is full. The block as typed
// on OK; nothing when cancelled.
std::optional<TitleBlock> EditTitleBlock(QWidget *parent, const TitleBlock &current);
