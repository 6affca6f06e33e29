#include "assets/diagramcatalogue.h"

#include "assets/pictures.h"

#include <QStringView>

#include <span>

namespace {

// Drawn on the first lookup of its key and kept until the program ends.
template<auto Make, auto... Arguments> const QPicture *MadeOnce()
{
    static const QPicture picture = Make(Arguments...);
    return &picture;
}

struct Row {
    QStringView key;
    const QPicture *(*picture)();
};

const Row LoadRows[] = {
    {u"片持梁集中荷重", MadeOnce<CantileverDiagram, Loading::Point>},
    {u"片持梁等分布荷重", MadeOnce<CantileverDiagram, Loading::Uniform>},
    {u"両端支持梁集中荷重", MadeOnce<SpanDiagram, BeamEnds::Pinned, Loading::Point>},
    {u"両端支持梁等分布荷重", MadeOnce<SpanDiagram, BeamEnds::Pinned, Loading::Uniform>},
    {u"両端固定梁集中荷重", MadeOnce<SpanDiagram, BeamEnds::Fixed, Loading::Point>},
    {u"両端固定梁等分布荷重", MadeOnce<SpanDiagram, BeamEnds::Fixed, Loading::Uniform>},
};

const Row SectionRows[] = {
    {u"角材", MadeOnce<SolidRectanglePicture>},
    {u"中空角材", MadeOnce<HollowRectanglePicture>},
    {u"丸棒", MadeOnce<SolidRoundPicture>},
    {u"中空丸棒", MadeOnce<HollowRoundPicture>},
};

const Row EndConditionRows[] = {
    {u"固定+自由", MadeOnce<FixedFreePicture>},
    {u"回転+回転", MadeOnce<PinnedPinnedPicture>},
    {u"回転+固定", MadeOnce<PinnedFixedPicture>},
    {u"固定+固定", MadeOnce<FixedFixedPicture>},
};

// Exact comparison in table order, nothing trimmed; the first equal key wins.
const QPicture *Find(std::span<const Row> rows, const QString &text)
{
    for (const Row &row : rows) {
        if (text == row.key)
            return row.picture();
    }
    return nullptr;
}

} // namespace

namespace DiagramCatalogue {

const QPicture *LoadDiagramFor(const QString &loadCaseText)
{
    return Find(LoadRows, loadCaseText);
}

const QPicture *SectionPictureFor(const QString &sectionText)
{
    return Find(SectionRows, sectionText);
}

const QPicture *EndConditionPictureFor(const QString &endConditionText)
{
    return Find(EndConditionRows, endConditionText);
}

} // namespace DiagramCatalogue
