// Makes the content files the installation ships from our own drawings:
//
//   korvanel_content picture <drawing.svg> <picture.bmp>
//   korvanel_content <animation> <drawing.svg> <output> <ffmpeg>
//
// A picture is the drawing rendered at its own size. An animation is drawn
// frame by frame from one drawing whose groups appear or move on cue (the
// tables below), and ffmpeg encodes the frames: "clip" the intro clip
// (MPEG-1, silent), "welcome" the welcome page's animation and "busy" the busy
// dialog's (GIF, looping).

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// How a group of the drawing changes over its cue.
enum class Motion {
    Fade, // fades in
    Rise, // fades in while it slides up from below
    Fly,  // moves to the right along an arc, visible throughout
};

// One group's change: from frame `start` on, over `length` frames.
struct Cue
{
    const char *id;
    int start;
    int length;
    Motion motion = Motion::Fade;
    double distance = 0; // Rise: how far it slides; Fly: how far it moves
    double height = 0;   // Fly: the height of the arc
};

struct Animation
{
    const char *name;
    QSize size;       // of a frame, in pixels
    QRectF viewBox;   // the part of the drawing shown
    int frames;
    int framesPerSecond;
    bool transparent; // else on white
    QList<Cue> cues;  // groups without a cue are shown throughout
};

const QList<Animation> kAnimations{
    // The plan is drawn up in five seconds, then the title rises.
    {"clip", {320, 240}, {0, 0, 320, 240}, 125, 25, false,
     {{"streets", 0, 12}, {"parcels", 8, 16}, {"wa", 24, 10}, {"mi", 34, 10}, {"ge", 44, 10}, {"green", 54, 10},
      {"water", 62, 10}, {"buildings", 70, 12}, {"boundary", 82, 10}, {"legend", 88, 12}, {"north", 92, 8},
      {"title", 100, 12, Motion::Rise, 34}}},
    // The plan without its title, drawn up again and again.
    {"welcome", {272, 173}, {0, 0, 320, 204}, 40, 10, false,
     {{"wa", 2, 3}, {"mi", 5, 3}, {"ge", 8, 3}, {"green", 11, 3}, {"water", 14, 3}, {"buildings", 17, 4},
      {"boundary", 21, 3}, {"legend", 24, 3}, {"north", 26, 2}}},
    // A sheet rises from one folder and drops into the other.
    {"busy", {240, 48}, {0, 0, 240, 48}, 20, 15, true, {{"sheet", 2, 16, Motion::Fly, 188, 10}}},
};

const Animation *animationNamed(const QString &name)
{
    for (const Animation &animation : kAnimations) {
        if (name == QLatin1String(animation.name))
            return &animation;
    }
    return nullptr;
}

QDomElement elementById(const QDomElement &root, const QString &id)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.attribute(QStringLiteral("id")) == id)
            return child;
        if (const QDomElement found = elementById(child, id); !found.isNull())
            return found;
    }
    return {};
}

// Sets a cue's group as it stands at a frame.
void pose(QDomElement group, const Cue &cue, int frame)
{
    const double t = std::clamp(double(frame - cue.start) / cue.length, 0.0, 1.0);
    double dx = 0;
    double dy = 0;
    double opacity = t;
    switch (cue.motion) {
    case Motion::Fade:
        break;
    case Motion::Rise:
        dy = (1 - t) * cue.distance;
        break;
    case Motion::Fly:
        // Eased, so that the sheet lifts off and lands gently.
        const double eased = (1 - std::cos(std::numbers::pi * t)) / 2;
        dx = eased * cue.distance;
        dy = -std::sin(std::numbers::pi * t) * cue.height;
        opacity = 1;
        break;
    }
    group.setAttribute(QStringLiteral("opacity"), QString::number(opacity));
    group.setAttribute(QStringLiteral("transform"), QStringLiteral("translate(%1 %2)").arg(dx).arg(dy));
}

QImage render(const QByteArray &svg, QSize size, bool transparent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), size));
    return image;
}

bool fail(const QString &text)
{
    std::fprintf(stderr, "korvanel_content: %s\n", qPrintable(text));
    return false;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makePicture(const QString &drawing, const QString &output)
{
    const QByteArray svg = readFile(drawing);
    const QSize size = QSvgRenderer(svg).defaultSize();
    if (size.isEmpty())
        return fail(QStringLiteral("%1 is no drawing").arg(drawing));
    const QImage picture = render(svg, size, false).convertToFormat(QImage::Format_RGB888);
    return picture.save(output) || fail(QStringLiteral("cannot write %1").arg(output));
}

// ffmpeg's arguments after the input: MPEG-1 in an MPEG system stream, or a
// looping GIF on a palette of its own (transparent where the frames are).
QStringList encoderArguments(const QString &output)
{
    if (output.endsWith(QLatin1String(".mpg"), Qt::CaseInsensitive))
        return {"-an", "-c:v", "mpeg1video", "-q:v", "4", "-pix_fmt", "yuv420p", "-f", "mpeg", output};
    return {"-filter_complex", "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse=dither=none",
            "-loop", "0", "-f", "gif", output};
}

bool makeAnimation(const Animation &animation, const QString &drawing, const QString &output, const QString &ffmpeg)
{
    QDomDocument document;
    if (!document.setContent(readFile(drawing)))
        return fail(QStringLiteral("%1 is no drawing").arg(drawing));
    QDomElement root = document.documentElement();
    const QRectF &box = animation.viewBox;
    root.setAttribute(QStringLiteral("viewBox"),
                      QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()));
    QList<QDomElement> groups;
    for (const Cue &cue : animation.cues) {
        groups.append(elementById(root, QString::fromLatin1(cue.id)));
        if (groups.last().isNull())
            return fail(QStringLiteral("%1 has no group %2").arg(drawing, QString::fromLatin1(cue.id)));
    }

    QTemporaryDir frames;
    for (int frame = 0; frame < animation.frames; ++frame) {
        for (qsizetype i = 0; i < groups.size(); ++i)
            pose(groups[i], animation.cues[i], frame);
        const QString file = frames.filePath(QStringLiteral("frame%1.png").arg(frame, 3, 10, QLatin1Char('0')));
        if (!render(document.toByteArray(), animation.size, animation.transparent).save(file))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }

    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedChannels);
    encoder.start(ffmpeg, QStringList{"-nostdin", "-loglevel", "error", "-y", "-framerate",
                                      QString::number(animation.framesPerSecond), "-i", frames.filePath("frame%03d.png")}
                              + encoderArguments(output));
    if (!encoder.waitForFinished(-1) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
        return fail(QStringLiteral("ffmpeg could not encode %1").arg(output));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString kind = arguments.value(1);
    if (kind == u"picture" && arguments.size() == 4)
        return makePicture(arguments[2], arguments[3]) ? 0 : 1;
    if (const Animation *animation = animationNamed(kind); animation && arguments.size() == 5)
        return makeAnimation(*animation, arguments[2], arguments[3], arguments[4]) ? 0 : 1;
    std::fputs("usage: korvanel_content picture <drawing.svg> <picture.bmp>\n"
               "       korvanel_content clip|welcome|busy <drawing.svg> <output> <ffmpeg>\n",
               stderr);
    return 2;
}
