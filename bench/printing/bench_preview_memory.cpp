// What print previews opened and closed again and again leave behind: the
// resident memory after each ten of them. Each preview renders its page in
// a thread of its own, and the C library gives a thread the memory pool
// that a thread ended last left free: while the program's other threads
// come and go (Qt's thread pool, the printer and file dialogs), previews
// render in one pool after another. The memory should stay flat from the
// first ten on.
//
// bench_preview_memory [previews] [other threads]: 40 previews among 12
// other threads unless told.
#include "BenchVoucherPrint.h"
#include "Fonts.h"
#include "IdleThread.h"
#include "ProgramStart.h"
#include "ReportCommon.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "VoucherPrint.h"
#include "VoucherReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfPageRenderer>
#include <QTextStream>
#include <QThread>

#include <cstdlib>
#include <deque>
#include <memory>

#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// Events until `done`, for at most five seconds.
template<typename F>
bool processUntil(F done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MapProgramFonts();
    QTextStream out(stdout);
    const int previews = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 40;
    const int others = argc > 2 ? qMax(0, QByteArray(argv[2]).toInt()) : 12;

    const VoucherPrintData data = BenchVoucherPrint();
    ReportDocument report = ActiveReport004();
    FillVoucherReport(report, data);
    WriteFooterLine(report);

    out << "previews  resident MiB\n";
    out << qSetFieldWidth(8) << 0 << qSetFieldWidth(0) << "  " << QString::number(residentMiB(), 'f', 1) << "\n";
    out.flush();
    double afterFirstTen = 0, last = 0, highest = 0;
    int unrendered = 0;
    std::deque<std::unique_ptr<IdleThread>> threads;
    for (int i = 1; i <= previews; ++i) {
        threads.push_back(std::make_unique<IdleThread>());
        if (int(threads.size()) > others)
            threads.pop_front();
        ReportPreview *preview = ReportPreview::Show(report, nullptr);
        if (!preview)
            return 1;
        // Windows of a few widths, so the pages' images differ in size as they
        // do between reports and screens.
        preview->resize(640 + (i % 4) * 80, preview->height());
        // The page is drawn once the view has its rendered image.
        int rendered = 0;
        for (QPdfPageRenderer *renderer : preview->findChildren<QPdfPageRenderer *>())
            QObject::connect(renderer, &QPdfPageRenderer::pageRendered, [&rendered] { ++rendered; });
        if (!processUntil([&] { return rendered > 0; }))
            ++unrendered;
        // Time for the view to draw it.
        QElapsedTimer shown;
        shown.start();
        processUntil([&] { return shown.elapsed() > 50; });
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (i % 10 == 0) {
            last = residentMiB();
            if (i == 10)
                afterFirstTen = last;
            highest = qMax(highest, last);
            out << qSetFieldWidth(8) << i << qSetFieldWidth(0) << "  " << QString::number(last, 'f', 1) << "\n";
            out.flush();
        }
    }
    threads.clear();
    out << "grown after the first ten: " << QString::number(last - afterFirstTen, 'f', 1) << " MiB over "
        << previews - 10 << " previews, highest " << QString::number(highest - afterFirstTen, 'f', 1) << " MiB above it\n";
    if (unrendered)
        out << unrendered << " previews showed no page\n";
    return unrendered ? 1 : 0;
}
