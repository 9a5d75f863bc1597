#pragma once

#include <string>

class QLabel;

namespace zelvaro {

// Shows the text on one line within the label's place. The substituted faces
// set wider letters than the layout was made for, and a clipped "2018.25"
// would read as other odds: where the text would not fit at the label's font,
// its letters are narrowed, keeping the point size and the alignment.
void ShowFitted(QLabel* label, const std::string& text);

} // namespace zelvaro
