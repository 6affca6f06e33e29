#pragma once

#include <QString>

class QPicture;

// The pictures that illustrate the current choices, looked up by the exact text of the list
// entry. Each picture is made once, on first use; every lookup of the same key gives that same
// picture. A text without a picture ("直接入力", empty, unknown) gives nullptr.
namespace DiagramCatalogue {

const QPicture *LoadDiagramFor(const QString &loadCaseText);
const QPicture *SectionPictureFor(const QString &sectionText);
const QPicture *EndConditionPictureFor(const QString &endConditionText);

} // namespace DiagramCatalogue
