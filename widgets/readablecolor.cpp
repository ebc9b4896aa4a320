// The game's fixed text colours as they read on the palette in use: exact on a light palette,
// a lighter counterpart of the same meaning on a dark one.
#include "readablecolor.h"

#include <cmath>

namespace {

// Judges a palette and its colours by relative luminance. On a dark palette ReadableColor tries
// the specified colour first, then the palette's text colour in place of black, and last a series
// of mixes toward white, returning the first that contrasts enough with the window background.
constexpr double TextRatio = 4.5;
constexpr double DimmedRatio = 3.0;
constexpr int LighteningSteps = 64;

double channelLuminance(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve, which is linear near black, so that relativeLuminance weighs actual
    // light intensities.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green())
           + 0.0722 * channelLuminance(rgb.blue());
}

QColor towardWhite(const QColor &color, double share)
{
    // A share of 0.5 lifts 0 to 128 and leaves 255 as it is.
    const auto mix = [share](int value) { return int(std::lround(value + (255 - value) * share)); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

bool isGray(const QColor &color)
{
    return color.rgb() == DimmedGray.rgb();
}

} // namespace

bool IsDarkPalette(const QPalette &palette)
{
    return relativeLuminance(palette.color(QPalette::Window))
           < relativeLuminance(palette.color(QPalette::WindowText));
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter. Black against white gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColor(const QColor &specified, const QPalette &palette)
{
    if (!IsDarkPalette(palette))
        return specified;
    const QColor background = palette.color(QPalette::Window);
    const double wanted = isGray(specified) ? DimmedRatio : TextRatio;
    if (ContrastRatio(specified, background) >= wanted)
        return specified;
    const QColor text = palette.color(QPalette::WindowText);
    // When the palette's own text falls short of the ratio, black goes through the lightening
    // below like other colours.
    if (specified == QColor(Qt::black) && ContrastRatio(text, background) >= wanted)
        return text;
    // Steps rise by 1/64, so the first that passes stays closest to the specified colour. The last
    // step is already white, so the return after the loop serves backgrounds on which even white
    // falls short.
    for (int step = 1; step <= LighteningSteps; ++step) {
        const QColor lighter = towardWhite(specified, double(step) / LighteningSteps);
        if (ContrastRatio(lighter, background) >= wanted)
            return lighter;
    }
    return QColor(Qt::white);
}
