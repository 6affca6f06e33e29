// Renders the icon drawings to the 32 × 32 and 16 × 16 images the program ships: each pixel is
// either transparent or one of the icon's few colours, as in a 16-colour icon with a mask.
// The application's two images also go into sorvek.ico, the program file's icon on Windows.
// Run through the sorvek_icons target; it writes next to the drawings.
#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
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

// An icon file holding the images as PNG, which Windows reads since Vista; the largest first.
bool WriteIconFile(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> encoded;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return false;
        encoded << png;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 HeaderSize = 6, EntrySize = 16;
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, icon, count
    quint32 offset = HeaderSize + EntrySize * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Width and height of 256 are written as 0; colour count 0, two reserved fields, one
        // plane, 32 bits per pixel.
        out << quint8(images[i].width() % 256) << quint8(images[i].height() % 256) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(encoded[i].size()) << offset;
        offset += quint32(encoded[i].size());
    }
    for (const QByteArray &png : encoded)
        out.writeRawData(png.constData(), int(png.size()));
    return out.status() == QDataStream::Ok && file.error() == QFile::NoError;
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

    QList<QImage> programFileIcon;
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
        if (qstrcmp(icon.name, "sorvek") == 0)
            programFileIcon << image;
    }
    if (!WriteIconFile(dir.filePath(QStringLiteral("sorvek.ico")), programFileIcon)) {
        std::fprintf(stderr, "cannot write sorvek.ico\n");
        return 1;
    }
    return 0;
}
