// Renders the icon drawings to the 32 × 32 and 16 × 16 images the program ships: each pixel is
// either transparent or one of the icon's few colours, as in a 16-colour icon with a mask.
// Run through the sorvek_icons target; it writes next to the drawings.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <climits>
#include <cstdio>

namespace {

struct IconImage {
    const char *name;
    int size;
    QList<QColor> palette;
};

QColor Nearest(QColor colour, const QList<QColor> &palette)
{
    QColor best = palette.first();
    int bestDistance = INT_MAX;
    for (const QColor &candidate : palette) {
        const int dr = colour.red() - candidate.red();
        const int dg = colour.green() - candidate.green();
        const int db = colour.blue() - candidate.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0), olive(128, 128, 0),
        red(255, 0, 0), silver(192, 192, 192), grey(128, 128, 128);
    // The small application icon softens the wedges' edges with olive.
    const QList<IconImage> images {
        {"sorvek", 32, {black, yellow}},
        {"sorvek", 16, {black, yellow, olive}},
        {"dialog", 32, {silver, white, grey, black}},
        {"dialog", 16, {silver, white, grey, black}},
        {"about", 32, {yellow, black, red}},
        {"about", 16, {yellow, black, red}},
    };

    for (const IconImage &icon : images) {
        QSvgRenderer drawing(dir.filePath(QStringLiteral("%1.svg").arg(icon.name)));
        if (!drawing.isValid()) {
            std::fprintf(stderr, "cannot read %s.svg\n", icon.name);
            return 1;
        }
        QImage image(icon.size, icon.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();

        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                image.setPixelColor(x, y,
                    pixel.alpha() < 128 ? QColor(Qt::transparent)
                                        : Nearest(QColor(pixel.rgb()), icon.palette));
            }
        }
        const QString file
            = dir.filePath(QStringLiteral("%1-%2.png").arg(icon.name).arg(icon.size));
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
