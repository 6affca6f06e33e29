#include "core/shapes/jisfamilies.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace Shapes {

namespace {

const QString G3192 = QStringLiteral("JIS G 3192");

const QString Flange = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "フランジ"));
const QString Web = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "ウェブ"));
const QString Side = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "辺"));
const QString Lip = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "リップ"));
const QString Wall = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "管壁"));

// The places of a plate that lies along x at the heights ±y, from x = root to x = end.
std::vector<PlatePlace> AtHeights(double y, double root, double end)
{
    return {{{root, y}, {end, y}}, {{root, -y}, {end, -y}}};
}

// H×B×t1×t2 with four root fillets of radius r; centred.
class HSectionFamily : public Family {
public:
    QString prefix() const override { return QStringLiteral("H"); }
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("Choices", "H形鋼")); }
    QString standard() const override { return G3192; }
    QStringList symbols() const override { return {"H", "B", "t1", "t2", "r"}; }
    int designationCount() const override { return 4; }
    bool symmetricInY() const override { return true; }
    bool symmetricInX() const override { return true; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, w = d[2] / 2, t2 = d[3], r = d[4];
        if (w >= b || t2 >= h)
            return std::nullopt;
        const std::optional<Loop> outline = RoundedPolygon({{{-b, -h}}, {{b, -h}}, {{b, -h + t2}},
            {{w, -h + t2}, r}, {{w, h - t2}, r}, {{b, h - t2}}, {{b, h}}, {{-b, h}}, {{-b, h - t2}},
            {{-w, h - t2}, r}, {{-w, -h + t2}, r}, {{-b, -h + t2}}});
        return outline ? std::optional<Contour>({*outline}) : std::nullopt;
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, w = d[2] / 2, t2 = d[3];
        return {{"H", {-b, -h}, {-b, h}}, {"B", {-b, h}, {b, h}}, {"t1", {-w, 0}, {w, 0}},
            {"t2", {b, h - t2}, {b, h}}};
    }

    // b = B/2 and d = H − 2t2, as makers' tables take them ("幅厚比のとり方 フランジ B/2t2 ウェブ
    // (H−2t2)/t1", ヤマトスチール「ヤマトスチールの形鋼」, vdocuments.pub): both flanges' four
    // outstands from the web's middle, and the web between the flanges' inner faces, fillets in.
    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, t1 = d[2], t2 = d[3];
        std::vector<PlatePlace> outstands = AtHeights(h - t2 / 2, 0, b);
        const std::vector<PlatePlace> left = AtHeights(h - t2 / 2, 0, -b);
        outstands.insert(outstands.end(), left.begin(), left.end());
        return {{Flange, PlateSupport::OneEdge, QStringLiteral("(B/2)/t2"), b, t2, outstands},
            {Web, PlateSupport::TwoEdges, QStringLiteral("(H − 2t2)/t1"), d[0] - 2 * t2, t1,
                {{{0, -h + t2}, {0, h - t2}}}}};
    }
};

// H×B×t1×t2, the back of the web on the y axis. The flanges' inner faces slope at 5° and t2 is
// their thickness halfway along the free flange, (B − t1)/2 from the web; root fillets r1 and
// toe radii r2, as in JIS G 3192's figure for channels.
class ChannelFamily : public Family {
public:
    QString prefix() const override { return QStringLiteral("["); }
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("Choices", "溝形鋼")); }
    QString standard() const override { return G3192; }
    QStringList symbols() const override { return {"H", "B", "t1", "t2", "r1", "r2"}; }
    int designationCount() const override { return 4; }
    bool symmetricInY() const override { return true; }
    bool symmetricInX() const override { return false; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1], t1 = d[2], t2 = d[3], r1 = d[4], r2 = d[5];
        const double slope = std::tan(5 * std::numbers::pi / 180);
        const double middle = t1 + (b - t1) / 2;
        // The inner face of the upper flange, mirrored for the lower one.
        const auto inner = [&](double x) { return h - t2 + (x - middle) * slope; };
        if (t1 >= b || inner(t1) <= 0 || inner(b) >= h)
            return std::nullopt;
        const std::optional<Loop> outline
            = RoundedPolygon({{{0, -h}}, {{b, -h}}, {{b, -inner(b)}, r2}, {{t1, -inner(t1)}, r1},
                {{t1, inner(t1)}, r1}, {{b, inner(b)}, r2}, {{b, h}}, {{0, h}}});
        return outline ? std::optional<Contour>({*outline}) : std::nullopt;
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1], t1 = d[2], t2 = d[3];
        const double middle = t1 + (b - t1) / 2;
        return {{"H", {0, -h}, {0, h}}, {"B", {0, h}, {b, h}}, {"t1", {0, 0}, {t1, 0}},
            {"t2", {middle, h - t2}, {middle, h}}};
    }

    // Taken as the H's, the flange from the back of the web: b = B over t2 (the thickness the
    // standard gives, halfway along the flange), d = H − 2t2 over t1. No table of the 規準's own
    // measure for a channel was found; B is wider than the outstand B − t1, the safe side.
    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1], t1 = d[2], t2 = d[3];
        return {{Flange, PlateSupport::OneEdge, QStringLiteral("B/t2"), b, t2,
                    AtHeights(h - t2 / 2, 0, b)},
            {Web, PlateSupport::TwoEdges, QStringLiteral("(H − 2t2)/t1"), d[0] - 2 * t2, t1,
                {{{t1 / 2, -h + t2}, {t1 / 2, h - t2}}}}};
    }
};

// A×B×t, the heel at the origin, leg A up the y axis and leg B along x; root fillet r1 and toe
// radii r2. The equal and the unequal angles differ only in which sizes they take.
class AngleFamily : public Family {
public:
    explicit AngleFamily(bool equal)
        : equal(equal)
    {
    }
    QString prefix() const override { return QStringLiteral("L"); }
    QString name() const override
    {
        return equal ? QStringLiteral(QT_TRANSLATE_NOOP("Choices", "等辺山形鋼"))
                     : QStringLiteral(QT_TRANSLATE_NOOP("Choices", "不等辺山形鋼"));
    }
    QString standard() const override { return G3192; }
    QStringList symbols() const override { return {"A", "B", "t", "r1", "r2"}; }
    int designationCount() const override { return 3; }
    bool symmetricInY() const override { return false; }
    bool symmetricInX() const override { return false; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double a = d[0], b = d[1], t = d[2], r1 = d[3], r2 = d[4];
        if ((a == b) != equal || a < b || t >= b)
            return std::nullopt;
        const std::optional<Loop> outline = RoundedPolygon(
            {{{0, 0}}, {{b, 0}}, {{b, t}, r2}, {{t, t}, r1}, {{t, a}, r2}, {{0, a}}});
        return outline ? std::optional<Contour>({*outline}) : std::nullopt;
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double a = d[0], b = d[1], t = d[2];
        return {{"A", {0, 0}, {0, a}}, {"B", {0, 0}, {b, 0}}, {"t", {b, 0}, {b, t}}};
    }

    // Each leg whole, from the heel: b = A and B over t. No table of the 規準's own measure for an
    // angle was found; the whole leg is wider than its part clear of the other leg, the safe side.
    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        const double a = d[0], b = d[1], t = d[2];
        return {
            {Side, PlateSupport::AngleLeg, QStringLiteral("A/t"), a, t, {{{t / 2, 0}, {t / 2, a}}}},
            {Side, PlateSupport::AngleLeg, QStringLiteral("B/t"), b, t,
                {{{0, t / 2}, {b, t / 2}}}}};
    }

private:
    bool equal;
};

// A×B×t, centred, A the height. Outer corners of radius 2t and inner ones of t, the corners the
// published properties assume (the standard's "3t以下" bounds the corner, it is no radius).
class SquareTubeFamily : public Family {
public:
    QString prefix() const override { return QStringLiteral("□"); }
    QString name() const override
    {
        return QStringLiteral(QT_TRANSLATE_NOOP("Choices", "角形鋼管"));
    }
    QString standard() const override { return QStringLiteral("JIS G 3466"); }
    QStringList symbols() const override { return {"A", "B", "t"}; }
    int designationCount() const override { return 3; }
    bool symmetricInY() const override { return true; }
    bool symmetricInX() const override { return true; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, t = d[2];
        if (h < b)
            return std::nullopt;
        const std::optional<Loop> outer = RoundedPolygon(
            {{{-b, -h}, 2 * t}, {{b, -h}, 2 * t}, {{b, h}, 2 * t}, {{-b, h}, 2 * t}});
        const double hi = h - t, bi = b - t;
        const std::optional<Loop> inner
            = RoundedPolygon({{{-bi, -hi}, t}, {{bi, -hi}, t}, {{bi, hi}, t}, {{-bi, hi}, t}});
        if (!outer || !inner)
            return std::nullopt;
        return Contour {*outer, inner->reversed()};
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, t = d[2];
        return {{"A", {-b, -h}, {-b, h}}, {"B", {-b, h}, {b, h}}, {"t", {b - t, 0}, {b, 0}}};
    }

    // Each wall by the tube's outer size, b = A or B over t, as tube tables list the ratio
    // (北島設計「角形鋼管 断面性能表」, kitajima-sekkei.co.jp/KAKU.htm: 200×200×6 gives 33.3).
    // Wider than the flat part between the corners, the safe side.
    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, b = d[1] / 2, t = d[2];
        return {{Side, PlateSupport::TwoEdges, QStringLiteral("A/t"), d[0], t,
                    {{{b - t / 2, -h}, {b - t / 2, h}}, {{-b + t / 2, -h}, {-b + t / 2, h}}}},
            {Side, PlateSupport::TwoEdges, QStringLiteral("B/t"), d[1], t,
                AtHeights(h - t / 2, -b, b)}};
    }
};

// D×t, the exact annulus, centred.
class RoundTubeFamily : public Family {
public:
    QString prefix() const override { return QStringLiteral("○"); }
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("Choices", "鋼管")); }
    QString standard() const override { return QStringLiteral("JIS G 3444"); }
    QStringList symbols() const override { return {"D", "t"}; }
    int designationCount() const override { return 2; }
    bool symmetricInY() const override { return true; }
    bool symmetricInX() const override { return true; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double r = d[0] / 2, t = d[1];
        if (t >= r)
            return std::nullopt;
        return Contour {Loop::circle({0, 0}, r), Loop::circle({0, 0}, r - t, true)};
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double r = d[0] / 2, t = d[1];
        return {{"D", {-r, 0}, {r, 0}}, {"t", {0, r - t}, {0, r}}};
    }

    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        return {{Wall, PlateSupport::PipeWall, QStringLiteral("D/t"), d[0], d[1], {}}};
    }
};

// H×A×C×t, the back of the web on the y axis; bends of outer radius 2t and inner radius t, as
// the published properties assume.
class LipChannelFamily : public Family {
public:
    QString prefix() const override { return QStringLiteral("C"); }
    QString name() const override
    {
        return QStringLiteral(QT_TRANSLATE_NOOP("Choices", "リップ溝形鋼"));
    }
    QString standard() const override { return QStringLiteral("JIS G 3350"); }
    QStringList symbols() const override { return {"H", "A", "C", "t"}; }
    int designationCount() const override { return 4; }
    bool symmetricInY() const override { return true; }
    bool symmetricInX() const override { return false; }

    std::optional<Contour> contour(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, a = d[1], c = d[2], t = d[3];
        if (c >= h || t >= c)
            return std::nullopt;
        const double o = 2 * t; // the outer radius
        const std::optional<Loop> outline
            = RoundedPolygon({{{0, -h}, o}, {{a, -h}, o}, {{a, -h + c}}, {{a - t, -h + c}},
                {{a - t, -h + t}, t}, {{t, -h + t}, t}, {{t, h - t}, t}, {{a - t, h - t}, t},
                {{a - t, h - c}}, {{a, h - c}}, {{a, h}, o}, {{0, h}, o}});
        return outline ? std::optional<Contour>({*outline}) : std::nullopt;
    }

    std::vector<DimensionMark> marks(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, a = d[1], c = d[2], t = d[3];
        return {{"H", {0, -h}, {0, h}}, {"A", {0, h}, {a, h}}, {"C", {a, h - c}, {a, h}},
            {"t", {0, 0}, {t, 0}}};
    }

    bool lightGauge() const override { return true; }

    // The web, the flanges held by the web and the lips, and the lips, each by its outer size: H, A
    // and C over t. No source of 軽鋼構造's own measures was found; the outer sizes are the widest,
    // the safe side.
    std::vector<Plate> plates(const std::vector<double> &d) const override
    {
        const double h = d[0] / 2, a = d[1], c = d[2], t = d[3];
        return {{Web, PlateSupport::TwoEdges, QStringLiteral("H/t"), d[0], t,
                    {{{t / 2, -h}, {t / 2, h}}}},
            {Flange, PlateSupport::TwoEdges, QStringLiteral("A/t"), a, t,
                AtHeights(h - t / 2, 0, a)},
            {Lip, PlateSupport::OneEdge, QStringLiteral("C/t"), c, t,
                {{{a - t / 2, h}, {a - t / 2, h - c}}, {{a - t / 2, -h}, {a - t / 2, -h + c}}}}};
    }
};

} // namespace

const Family &HSection()
{
    static const HSectionFamily family;
    return family;
}

const Family &Channel()
{
    static const ChannelFamily family;
    return family;
}

const Family &EqualAngle()
{
    static const AngleFamily family(true);
    return family;
}

const Family &UnequalAngle()
{
    static const AngleFamily family(false);
    return family;
}

const Family &SquareTube()
{
    static const SquareTubeFamily family;
    return family;
}

const Family &RoundTube()
{
    static const RoundTubeFamily family;
    return family;
}

const Family &LipChannel()
{
    static const LipChannelFamily family;
    return family;
}

} // namespace Shapes
