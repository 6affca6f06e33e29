#include "assets/diagramcatalogue.h"

namespace DiagramCatalogue {

const QPicture *LoadDiagramFor(const QString &)
{
    return nullptr;
}

const QPicture *SectionPictureFor(const QString &)
{
    return nullptr;
}

const QPicture *EndConditionPictureFor(const QString &)
{
    return nullptr;
}

} // namespace DiagramCatalogue
