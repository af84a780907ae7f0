/*
 * Turns failures of the score file, the kept deal and the history into messages that go through
 * the Show callback given at construction. Each failure report first asks CauseOf whether the disk
 * is full or the folder refuses new files. If so, TellFolderFault speaks once for that shared
 * cause; otherwise the report gives its own file-specific text. The fields told_,
 * scoreFileFailing_ and keptDealTold_ record what has already been said, and ScoreFileSaved clears
 * the first two. ReasonInWords and HistoryReason turn error codes and history problems into the
 * player's Hungarian wording.
 */
#include "app/StorageProblems.h"

#include "game/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

QString FolderOf(const QString& file)
{
    // absolutePath yields the folder that holds the file, so "/data/scores" gives "/data";
    // messages name this folder and the probe is made there.
    return QFileInfo(file).absolutePath();
}

// Whether the folder refuses new files: asked by making one, as permission bits alone do not
// tell (a read-only mount, or rights that only the system's checks know).
bool FolderRefusesFiles(const QString& folder)
{
    // mkstemp replaces the trailing six X's in place and creates the file exclusively, so the
    // template must be a writable copy; encodeName converts it to the file-system encoding.
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.Kebda-probe-XXXXXX"));
    const int fd = mkstemp(probe.data());
    if (fd >= 0) {
        close(fd);
        // The probe is removed at once, so a successful check leaves nothing in the folder.
        unlink(probe.constData());
        return false;
    }
    // Only permission and read-only-mount errors count as refusal; any other failure, such as
    // ENOENT for a missing folder, returns false and lets the caller show the file's own message.
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

} // namespace

// Codes with no case return systemText unchanged; kebda::NotAPlainFile is matched in the same
// switch as the errno values.
QString StorageProblems::ReasonInWords(int error, const QString& systemText)
{
    switch (error) {
    case ENOSPC: return tr("Nincs elég szabad hely a lemezen.");
    case EDQUOT: return tr("Elfogyott a lemezterület, amelyet a rendszer neked enged.");
    case EACCES:
    case EPERM: return tr("Nincs hozzá jogosultságod.");
    case EROFS: return tr("A lemez csak olvasható.");
    case EISDIR: return tr("Ezen a néven egy mappa áll, nem fájl.");
    case ENOENT: return tr("A mappája nem található.");
    case ELOOP: return tr("A fájlra mutató hivatkozások körbe mutatnak.");
    case kebda::NotAPlainFile: return tr("Ezen a néven nem közönséges fájl áll, hanem például cső vagy eszköz.");
    case EFBIG: return tr("A fájl sokkal nagyobb, mint amekkora a Kebda fájljai lehetnek.");
    case EIO: return tr("Írási vagy olvasási hiba történt a lemezen.");
    default: return systemText;
    }
}

// None and Other both fall to the generic text after the switch, which, like NotAPlainFile,
// carries detail.
QString StorageProblems::HistoryReason(kebda::HistoryProblem problem, const QString& detail)
{
    using kebda::HistoryProblem;
    switch (problem) {
    case HistoryProblem::Locked: return tr("Egy másik Kebda-ablak vagy program zárolja.");
    case HistoryProblem::ReadOnly: return tr("A fájl csak olvasható.");
    case HistoryProblem::Corrupt: return tr("A fájl sérült, vagy nem a Kebda játéktörténete.");
    case HistoryProblem::NewerSchema: return tr("A Kebda egy újabb változata készítette.");
    case HistoryProblem::DiskFull: return tr("Nincs elég szabad hely a lemezen.");
    case HistoryProblem::NotAFile: return tr("Ezen a néven egy mappa áll, nem fájl.");
    case HistoryProblem::NotAPlainFile:
        return tr("A(z) %1 nem közönséges fájl, hanem például cső vagy eszköz.").arg(detail);
    case HistoryProblem::NoDriver:
        return tr("Hiányzik a Qt SQLite-illesztőprogramja (Debianon a libqt6sql6-sqlite csomag).");
    case HistoryProblem::None:
    case HistoryProblem::Other: break;
    }
    return tr("Váratlan hiba (%1).").arg(detail);
}

StorageProblems::StorageProblems(Show show) : show_(std::move(show)) {}

// A full disk or exhausted quota is known from the error alone. Any other error probes the folder,
// so EACCES on a file inside a writable folder gives None and the file's own message.
StorageProblems::Cause StorageProblems::CauseOf(const QString& file, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return Cause::DiskFull;
    return FolderRefusesFiles(FolderOf(file)) ? Cause::FolderReadOnly : Cause::None;
}

// Only a ReadOnly problem leads to a probe; a read-only file in a writable folder stays None.
StorageProblems::Cause StorageProblems::CauseOf(const QString& path, kebda::HistoryProblem problem)
{
    if (problem == kebda::HistoryProblem::DiskFull)
        return Cause::DiskFull;
    if (problem == kebda::HistoryProblem::ReadOnly && FolderRefusesFiles(FolderOf(path)))
        return Cause::FolderReadOnly;
    return Cause::None;
}

// told_ holds one cause, so a repeat of the same cause is silent, while a different one (DiskFull
// after FolderReadOnly) is shown. True is returned whenever cause is not None, so the caller skips
// its own message even when nothing was shown.
bool StorageProblems::TellFolderFault(Cause cause, const QString& file)
{
    if (cause == Cause::None)
        return false;
    if (told_ != cause) {
        told_ = cause;
        if (cause == Cause::DiskFull)
            show_(tr("Nincs elég szabad hely a lemezen, ahol a pontok vannak:\n%1\n\n"
                    "A játék folytatódik, a pontok a memóriában megmaradnak. Amíg nem szabadul fel hely, "
                    "sem a pontszámok, sem a leosztások nem kerülnek mentésre, és a folyamatban lévő osztás "
                    "sem marad meg, ha bezárod az ablakot.")
                      .arg(FolderOf(file)));
        else
            show_(tr("A mappa, ahol a pontok vannak, nem írható:\n%1\n\n"
                    "A játék folytatódik, de sem a pontszámok, sem a leosztások nem kerülnek mentésre, és a "
                    "folyamatban lévő osztás sem marad meg, ha bezárod az ablakot.")
                      .arg(FolderOf(file)));
    }
    return true;
}

void StorageProblems::ScoreFileNotCreated(const QString& file, int error, const QString& systemText)
{
    // Set even on the first failure, so later ScoreFileNotSaved calls stay quiet until a save
    // succeeds, and HistoryUnusable knows that scores are not being saved.
    scoreFileFailing_ = true;
    if (TellFolderFault(CauseOf(file, error), file))
        return;
    show_(tr("A pontokat tároló fájl nem hozható létre:\n%1\n%2\n\n"
            "A játék folytatódik, de a pontszámok nem lesznek elmentve.")
              .arg(file, ReasonInWords(error, systemText)));
}

// Neither a flag nor a folder probe: a read failure is told on its own each time it is reported.
void StorageProblems::ScoreFileNotRead(const QString& file, int error, const QString& systemText)
{
    show_(tr("A pontokat tároló fájl nem olvasható:\n%1\n%2\n\n"
            "A játék 100 ponttal indul, és a pontszámok most nem lesznek elmentve, "
            "hogy a fájlban tárolt pontok megmaradjanak.")
              .arg(file, ReasonInWords(error, systemText)));
}

void StorageProblems::ScoreFileNotSaved(const QString& file, int error, const QString& systemText)
{
    // Once per run of failures, so a full disk does not bring a dialog after every deal.
    if (scoreFileFailing_)
        return;
    scoreFileFailing_ = true;
    if (TellFolderFault(CauseOf(file, error), file))
        return;
    show_(tr("A pontszámok nem menthetők ide:\n%1\n%2\n\n"
            "A játék folytatódik; a pontok a memóriában megmaradnak.")
              .arg(file, ReasonInWords(error, systemText)));
}

// keptDealTold_ is left as it is, so a kept-deal failure is still told at most once.
void StorageProblems::ScoreFileSaved()
{
    scoreFileFailing_ = false;
    told_ = Cause::None;
}

void StorageProblems::ScoreFileInUse(const QString& file)
{
    show_(tr("A pontokat egy másik Kebda ablak használja:\n%1\n\n"
            "Ebben az ablakban is játszhatsz, de az itt szerzett pontok nem lesznek elmentve, "
            "hogy a másik ablak pontjai ne vesszenek el.")
              .arg(file));
}

void StorageProblems::KeptDealNotSaved(const QString& file, int error, const QString& systemText)
{
    if (keptDealTold_)
        return;
    // Set before the folder check, so a folder fault told here, or one already told by another
    // report, also uses up this single report.
    keptDealTold_ = true;
    if (TellFolderFault(CauseOf(file, error), file))
        return;
    show_(tr("A folyamatban lévő osztás nem menthető ide:\n%1\n%2\n\n"
             "A játék folytatódik; ha most bezárod az ablakot, ez az osztás elvész.")
              .arg(file, ReasonInWords(error, systemText)));
}

void StorageProblems::KeptDealSetAside(const QString& file, SetAsideReason reason, int readError,
                                       const QString& asideName, int asideError)
{
    // readError is read only for Unreadable. An empty asideName means the move failed and
    // asideError gives the reason; otherwise asideError is not used.
    QString why;
    switch (reason) {
    case SetAsideReason::Damaged: why = tr("A fájl sérült."); break;
    case SetAsideReason::Newer: why = tr("A Kebda egy újabb változata mentette."); break;
    case SetAsideReason::Unreadable:
        why = tr("A fájl nem olvasható: %1").arg(ReasonInWords(readError, QString::fromStdString(kebda::SystemReason(readError))));
        break;
    case SetAsideReason::ScoresChanged:
        why = tr("A pontfájlban azóta más pontok állnak: kézzel átírták, vagy egy másik ablak elszámolt egy osztást.");
        break;
    case SetAsideReason::OtherScoreFile:
        why = tr("Egy másik mappa pontjaihoz tartozik, és az ottani pontok nem egyeznek az itteniekkel.");
        break;
    }
    const QString done =
        asideName.isEmpty()
            ? tr("A fájlt nem sikerült félretenni, ezért a játék a következő indításkor is jelzi: %1")
                  .arg(ReasonInWords(asideError, QString::fromStdString(kebda::SystemReason(asideError))))
            : tr("A fájlt félretettem (%1); a játék a szokott módon indul.").arg(asideName);
    show_(tr("Az előző futás félbemaradt osztása nem folytatható:\n%1\n%2\n\n%3").arg(file, why, done));
}

QString StorageProblems::TakeOverQuestion(const QString& file, const QString& host, qint64 process)
{
    // Each chained .arg fills the lowest-numbered remaining marker, so host, process and file go
    // to %1, %2 and %3.
    return tr("A pontokat egy másik gépen („%1”, %2. folyamat) futó Kebda zárolta:\n%3\n\n"
             "Ez akkor fordul elő, ha a mappát egy másik gépről másolták vagy szinkronizálták, vagy ha a gép "
             "neve megváltozott. Ha azon a gépen már nem fut a Kebda, nyugodtan átveheted a pontokat. Ha még fut, "
             "a két ablak felülírhatja egymás pontjait.\n\n"
             "Átveszed a pontokat? (Nem: ebben az ablakban játszhatsz, de a pontok nem lesznek elmentve.)")
        .arg(host)
        .arg(process)
        .arg(file);
}

void StorageProblems::HistoryUnusable(const QString& path, kebda::HistoryProblem problem, const QString& detail)
{
    // A folder fault already told for the score file makes this return with no second message.
    if (TellFolderFault(CauseOf(path, problem), path))
        return;
    // The follow-on sentence depends on scoreFileFailing_: while the score file is failing, it
    // does not claim that scores are still being saved.
    const QString goesOn = scoreFileFailing_
                               ? tr("A játék folytatódik, de a leosztások ebben a futásban nem kerülnek a játéktörténetbe.")
                               : tr("A játék és a pontszámok mentése folytatódik, de a leosztások ebben a futásban nem "
                                   "kerülnek a játéktörténetbe.");
    show_(tr("A játéktörténet nem használható:\n%1\n%2\n\n%3").arg(path, HistoryReason(problem, detail), goesOn));
}

// Only builds text and shows nothing. For a ReadOnly problem whose path does not exist, the file
// was never created, so the folder is named instead of HistoryReason's read-only-file text.
QString StorageProblems::NoHistoryText(const QString& path, kebda::HistoryProblem problem, const QString& detail) const
{
    // A history that could not be made is no read-only file: its folder refuses it.
    const QString why = problem == kebda::HistoryProblem::ReadOnly && !QFileInfo::exists(path)
                            ? tr("A mappa nem írható, ezért a játéktörténet nem hozható létre benne.")
                            : HistoryReason(problem, detail);
    return tr("Ebben a futásban nincs játéktörténet, amelyet meg lehetne mutatni:\n%1\n%2").arg(path, why);
}
