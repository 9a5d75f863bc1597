// The yardstick for the whole game: the least a Qt Widgets program of the
// main window's size must do to show a race. A course-sized area repainted
// whole at every 65 ms tick of a precise timer, six 32 x 32 sprites moving
// over a background picture. It runs for the seconds it is given and prints
// its CPU and peak memory over them, as timed_game does over a race. With
// --text it also shows a status line of Japanese text in the game's face,
// changed as often as the commentary changes it: what text alone costs.

#include "usage.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelvaro::bench {

namespace {

constexpr int kWindowWidth = 688;
constexpr int kWindowHeight = 548;
constexpr int kAreaWidth = 689;
constexpr int kAreaHeight = 345;
constexpr int kSprite = 32;
constexpr int kSprites = 6;
constexpr int kTickMs = 65;
// The boats' pace on the straights: 80 to 100 twips a tick, about 6 px.
constexpr int kStepPx = 6;
// Start-up settles before the count begins, as the game's race starts 25 s in.
constexpr int kWarmUpMs = 2000;
constexpr int kTextMs = 1600;
const std::array<const char*, 3> kTexts = {
    "各艇これから第1タ－ンに向かってまいります。",
    "向こう正面にむいて各艇速度を上げてきます。",
    "各艇いま第2タ－ンに入ってきました。",
};

QPixmap Background()
{
    QPixmap picture(kAreaWidth, kAreaHeight);
    picture.fill(QColor(0, 64, 160));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRoundedRect(QRect(40, 40, kAreaWidth - 80, kAreaHeight - 80), 120, 120);
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawLine(200, 0, 200, kAreaHeight);
    painter.drawLine(464, 0, 464, kAreaHeight);
    return picture;
}

QPixmap Sprite(int index)
{
    QPixmap picture(kSprite, kSprite);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(QColor::fromHsv(index * 60, 255, 255));
    painter.setPen(Qt::black);
    painter.drawEllipse(2, 8, kSprite - 4, kSprite - 16);
    return picture;
}

class CourseArea final : public QWidget {
public:
    explicit CourseArea(QWidget* parent) : QWidget(parent), m_background(Background())
    {
        setGeometry(0, 0, kAreaWidth, kAreaHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < kSprites; ++i) {
            m_sprites[i] = Sprite(i);
            m_places[i] = QPoint(0, 190 + 16 * i);
        }
    }

    // Called at every tick: every sprite moves, the whole area repaints.
    void step()
    {
        for (int i = 0; i < kSprites; ++i) {
            QPoint& place = m_places[i];
            place.rx() += kStepPx + i % 2;
            if (place.x() > kAreaWidth)
                place.rx() = -kSprite;
        }
        update();
    }

    long paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        for (int i = 0; i < kSprites; ++i)
            painter.drawPixmap(m_places[i], m_sprites[i]);
        ++m_paints;
    }

private:
    QPixmap m_background;
    std::array<QPixmap, kSprites> m_sprites;
    std::array<QPoint, kSprites> m_places;
    long m_paints = 0;
};

} // namespace

} // namespace zelvaro::bench

int main(int argc, char** argv)
{
    using namespace zelvaro::bench;
    double seconds = 20;
    pid_t server = 0;
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text") == 0)
            text = true;
        else if (i + 1 == argc)
            break;
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--server-pid") == 0)
            server = static_cast<pid_t>(std::atoi(argv[++i]));
    }

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.setFixedSize(kWindowWidth, kWindowHeight);
    auto* area = new CourseArea(&window);

    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(kTickMs);
    QObject::connect(&tick, &QTimer::timeout, area, &CourseArea::step);

    QTimer textTick;
    if (text) {
        auto* status = new QLabel(&window);
        status->setGeometry(0, kAreaHeight + 8, kWindowWidth, 24);
        status->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
        status->setText(QString::fromUtf8(kTexts[0]));
        textTick.setTimerType(Qt::PreciseTimer);
        textTick.setInterval(kTextMs);
        QObject::connect(&textTick, &QTimer::timeout, status, [status, shown = std::size_t{0}]() mutable {
            shown = (shown + 1) % kTexts.size();
            status->setText(QString::fromUtf8(kTexts[shown]));
        });
        textTick.start();
    }

    Usage start;
    Usage end;
    long paintsAtStart = 0;
    long peakKb = 0;
    QTimer::singleShot(kWarmUpMs, &app, [&] {
        start = Sample(server);
        paintsAtStart = area->paints();
        // Precise: a coarse single shot this long may come a second early.
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &app, [&] {
            end = Sample(server);
            peakKb = StatusKb("VmHWM");
            app.exit(0);
        });
    });
    window.show();
    tick.start();
    if (app.exec() != 0)
        return 1;

    const double wall = SecondsBetween(start.At, end.At);
    const double cpu = end.CpuSeconds - start.CpuSeconds;
    const double serverCpu = end.ServerCpuSeconds - start.ServerCpuSeconds;
    const long paints = area->paints() - paintsAtStart;
    std::printf("Reference: %.3f s, %ld paints (%.1f ms apart); CPU %.3f s = %.4f s/s; X server %.2f s; "
                "VmHWM %ld kB\n",
                wall, paints, paints > 0 ? wall * 1000 / static_cast<double>(paints) : 0.0, cpu, cpu / wall,
                serverCpu, peakKb);
    std::printf("@seconds %.3f\n", wall);
    std::printf("@cpu %.4f\n", cpu);
    std::printf("@server_cpu %.2f\n", serverCpu);
    std::printf("@peak_kb %ld\n", peakKb);
    return 0;
}
