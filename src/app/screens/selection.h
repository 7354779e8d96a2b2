#pragma once

#include <cstdint>
#include <string>

namespace krv {

class MainWindow;

// The pages of MainPanel, as TabSelect names them.
inline constexpr int64_t kDataPage = 0;
inline constexpr int64_t kPrefsPage = 1;
inline constexpr int64_t kLightsPage = 2;

// The selection labels of a data-page screen as it is shown or hidden: shown,
// its own label and the label of the source shown turn black; hidden, its own
// label and both source labels turn grey (app/screens/selection_labels.cpp).
void MarkScreenLabels(MainWindow& w, const std::string& screenLabel, bool show);

}  // namespace krv
