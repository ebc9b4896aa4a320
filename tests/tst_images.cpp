// Tests of the game's pictures: every resource loads, has its size and draws what it should.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

#include <vector>

namespace {

// Draws the SVG at a whole multiple of its own size: a 32x32 picture at scale 2 gives a 64x64
// image. render() without a target rectangle fills the painter's whole viewport, so the drawing
// grows with the image.
QImage render(const QString &path, int scale)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this the alpha checks of the tests would
    // read leftovers instead of unpainted background.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Demands full opacity, so edge pixels blended with the transparent background do not count.
// qGray() weighs red, green and blue 11:16:5, so a strong red such as (200, 0, 0) gives 2200 / 32
// = 68 and counts as dark.
bool isDark(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qGray(pixel) < 96;
}

// Counts 4-connected regions of dark pixels; a pip's lighter highlight sits inside
// its pip and so never splits it.
int darkRegions(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> seen(static_cast<size_t>(w * h), false);
    int regions = 0;
    // Walks the pixels row by row by their flat index: in an image 32 wide, 70 is x = 6, y = 2.
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<size_t>(start)] || !isDark(image.pixel(start % w, start / w)))
            continue;
        // An unseen dark pixel cannot belong to an earlier region, since the fill below marks a
        // region completely before the scan goes on.
        ++regions;
        std::vector<int> stack{start};
        seen[static_cast<size_t>(start)] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w;
            const int y = at / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto &n : next) {
                // Must come before the index is formed: x = -1 in row 1 would otherwise become the
                // last pixel of row 0 and join regions across the image's edges.
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int index = n[1] * w + n[0];
                if (!seen[static_cast<size_t>(index)] && isDark(image.pixel(n[0], n[1]))) {
                    // Marked when pushed, not when popped, so that a pixel reached from several
                    // neighbours enters the stack once.
                    seen[static_cast<size_t>(index)] = true;
                    stack.push_back(index);
                }
            }
        }
    }
    return regions;
}

bool hasPaint(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void resource_data();
    void resource();
    void dieFace_data();
    void dieFace();
    void sphereCorners_data();
    void sphereCorners();
};

void TestImages::resource_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    for (int face = 1; face <= 6; ++face)
        QTest::newRow(qPrintable(QString("die%1").arg(face)))
            << QString(":/images/die%1.svg").arg(face) << QSize(32, 32);
    const char *const icons[] = {"newgame", "undo", "scores", "exit", "options", "help",
                                 "about", "roll-disabled", "select-file", "play-file",
                                 "ok", "cancel", "reset", "advisor", "hint"};
    for (const char *icon : icons)
        QTest::newRow(icon) << QString(":/images/%1.svg").arg(icon) << QSize(16, 16);
    for (int row = 1; row <= 5; ++row)
        QTest::newRow(qPrintable(QString("score-row%1").arg(row)))
            << QString(":/images/score-row%1.svg").arg(row) << QSize(14, 14);
    QTest::newRow("appicon") << QString(":/images/appicon.svg") << QSize(32, 32);
}

void TestImages::resource()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), size);
    // A view box at the origin and as large as the picture makes one drawing unit one pixel at
    // scale 1; dieFace() relies on that when it multiplies its bounds by the scale.
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    for (int scale : {1, 2}) {
        const QImage image = render(path, scale);
        QCOMPARE(image.size(), size * scale);
        QVERIFY(hasPaint(image));
    }

    // Loads the picture a second way, through QIcon and its SVG icon engine, which can fail even
    // where QSvgRenderer succeeds.
    const QPixmap pixmap = QIcon(path).pixmap(size);
    QVERIFY(!pixmap.isNull());
    QVERIFY(hasPaint(pixmap.toImage()));
}

void TestImages::dieFace_data()
{
    QTest::addColumn<int>("pips");
    QTest::addColumn<int>("scale");

    for (int pips = 1; pips <= 6; ++pips) {
        for (int scale : {1, 2})
            QTest::newRow(qPrintable(QString("%1 pips at %2x").arg(pips).arg(scale)))
                << pips << scale;
    }
}

void TestImages::dieFace()
{
    QFETCH(int, pips);
    QFETCH(int, scale);

    const QImage image = render(QString(":/images/die%1.svg").arg(pips), scale);

    // Only the rounding of the outermost corner pixels may let the background through.
    for (int y = 2 * scale; y < 30 * scale; ++y) {
        // Leaves out a margin of two units on each side: columns 2 to 29 are checked at scale 1,
        // and 4 to 59 at scale 2.
        for (int x = 2 * scale; x < 30 * scale; ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255, qPrintable(QString("%1,%2").arg(x).arg(y)));
    }
    // Two pips that touch would count as one, and a separate dark outline would add a region, so
    // the count fails in both cases.
    QCOMPARE(darkRegions(image), pips);
}

void TestImages::sphereCorners_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("scale");

    for (int row = 1; row <= 5; ++row) {
        for (int scale : {1, 2})
            QTest::newRow(qPrintable(QString("row %1 at %2x").arg(row).arg(scale))) << row << scale;
    }
}

void TestImages::sphereCorners()
{
    QFETCH(int, row);
    QFETCH(int, scale);

    const QImage image = render(QString(":/images/score-row%1.svg").arg(row), scale);
    // Serves both axes, because the pictures are square; resource() checks their 14x14 size.
    const int last = image.width() - 1;

    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(last, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, last)), 0);
    QCOMPARE(qAlpha(image.pixel(last, last)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

// Supplies main() with the application object that QPixmap needs.
QTEST_MAIN(TestImages)

#include "tst_images.moc"
