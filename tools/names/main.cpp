// The table of a fixed deal in play, at twice its size, each control outlined and
// labelled with its name: solid where it shows now, dashed where it waits hidden.
#include "app/Form1.h"
#include "toolkit/GraphicControl.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int Zoom = 2;

struct Labelled {
    QString name;
    QRect bounds;  // table units
    bool visible;
};

// Every control that lies on the table; the hidden memo stands partly off it and would
// only cross the picture out.
std::vector<Labelled> ControlsOf(const TForm1& form)
{
    std::vector<const toolkit::Control*> all;
    for (const auto& graphic : form.Graphics())
        all.push_back(graphic.get());
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const auto* control = dynamic_cast<const toolkit::Control*>(widget))
            all.push_back(control);
    const QRect table(QPoint(0, 0), TForm1::ClientArea);
    std::vector<Labelled> controls;
    for (const toolkit::Control* control : all)
        if (table.contains(control->Bounds()))
            controls.push_back({control->Name(), control->Bounds(), control->Visible()});
    return controls;
}

void Label(QPainter& painter, const Labelled& control)
{
    const QRect box(control.bounds.topLeft() * Zoom, control.bounds.size() * Zoom);
    QPen outline(control.visible ? QColor(255, 220, 0) : QColor(255, 255, 255), 2,
                 control.visible ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));

    const QRect text = painter.fontMetrics().boundingRect(control.name).adjusted(-3, -1, 3, 1);
    // A hidden control's name stands at its lower right, clear of the shown ones' names.
    const QRect tag = control.visible ? QRect(box.topLeft() + QPoint(2, 2), text.size())
                                      : QRect(box.bottomRight() - QPoint(text.width() + 1, text.height() + 1), text.size());
    painter.fillRect(tag, control.visible ? QColor(0, 0, 0, 200) : QColor(70, 70, 70, 200));
    painter.setPen(control.visible ? QColor(255, 220, 0) : Qt::white);
    painter.drawText(tag, Qt::AlignCenter, control.name);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kebda-names-picture OUT.png\n");
        return 2;
    }
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    // The window keeps its scores in the folder it starts in: a scratch one.
    QTemporaryDir scratch;
    std::filesystem::current_path(scratch.path().toStdString());

    TForm1 form;
    form.FlightPaceMicroseconds = 0;
    form.DealSeed = [] { return std::uint64_t{3}; };
    form.ReportProblem = [](const QString&) {};
    form.resize(TForm1::ClientArea * Zoom);
    form.show();
    form.NewGame();
    // The computers play until the human is to put down a card on a table already in play.
    for (int tick = 0; tick < 100 && !(form.S.Turn == 1 && form.S.StartCard != kebda::NoStartCard); ++tick)
        form.GoTimerOn();

    QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const std::vector<Labelled> controls = ControlsOf(form);
    for (const Labelled& control : controls)
        if (!control.visible)
            Label(painter, control);
    for (const Labelled& control : controls)
        if (control.visible)
            Label(painter, control);
    painter.end();
    if (!picture.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
