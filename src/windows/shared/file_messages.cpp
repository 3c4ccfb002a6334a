/*
 * Puts a failed file operation into words for the player, in the language spoken at the time of
 * the call. FileFailureText chooses a sentence for the step of play that failed, sets
 * FileStatusText on the line below and, for two of the tasks, adds a last line on how the game
 * goes on. FileStatusText puts the file's name before the wording Reason finds for the fault. No
 * state is kept between calls, but the disk may be looked at while the text is made.
 */
#include "windows/shared/file_messages.h"

#include <QCoreApplication>
#include <cstring>
#include <filesystem>

namespace yamagara {
namespace {

// The system's words go only to the four Cannot faults, where the fault alone does not say why;
// the other faults leave `error` unused. They come in the locale's encoding, hence fromLocal8Bit.
QString Reason(const FileStatus& s) {
  // The system's own words for the error, where there was one.
  const QString why =
      s.error != 0 ? QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(s.error)))
                   : QString();
  switch (s.fault) {
    case FileFault::None:
      return {};
    case FileFault::Missing:
      return QCoreApplication::translate("FileMessages", "ファイルがありません");
    case FileFault::NotRegular:
      return QCoreApplication::translate("FileMessages", "通常のファイルではありません");
    case FileFault::NoFolder: {
      // A file of the folder's name keeps the folder from being made: the player is to find
      // and move that file, so it is named whole.
      std::error_code ec;
      const std::filesystem::path folder = s.file.parent_path();
      // The error_code overload does not throw. If the folder cannot be looked at, the status is
      // unknown, exists() is false and the plain message below is given.
      const std::filesystem::file_status st = std::filesystem::status(folder, ec);
      // A bare file name has an empty parent path, which names no folder to speak of. With
      // "a/b/Progress" where "a/b" is a regular file, the message names "a/b".
      if (!folder.empty() && std::filesystem::exists(st) && !std::filesystem::is_directory(st))
        return QCoreApplication::translate(
                   "FileMessages", "保存先のフォルダの代わりに、同じ名前のファイル %1 があります")
            .arg(QString::fromStdString(folder.string()));
      return QCoreApplication::translate("FileMessages", "保存先のフォルダがありません");
    }
    case FileFault::FolderReadOnly:
      return QCoreApplication::translate("FileMessages", "保存先のフォルダに書き込めません");
    case FileFault::ReadOnly:
      return QCoreApplication::translate("FileMessages", "読み取り専用です");
    case FileFault::Unreadable:
      return QCoreApplication::translate("FileMessages", "読み取りが許可されていません");
    case FileFault::NoAccess:
      return QCoreApplication::translate("FileMessages", "読み取りも書き込みも許可されていません");
    case FileFault::CannotCreate:
      return QCoreApplication::translate("FileMessages", "作成できません") + why;
    case FileFault::CannotRead:
      return QCoreApplication::translate("FileMessages", "読めません") + why;
    case FileFault::CannotWrite:
      return QCoreApplication::translate("FileMessages", "書き込めません") + why;
    case FileFault::CannotRemove:
      return QCoreApplication::translate("FileMessages", "削除できません") + why;
    case FileFault::Damaged:
      return QCoreApplication::translate("FileMessages", "中身が正しくありません");
  }
  // Reached only by a value outside the cases above. With no default in the switch, the compiler
  // can point out a new FileFault left without words.
  return {};
}

}  // namespace

QString FileStatusText(const FileStatus& s) {
  // What the check found stands alone, without the file's name. A damaged file with no detail goes
  // on to the general wording.
  if (s.fault == FileFault::Damaged && !s.detail.empty()) return QString::fromStdString(s.detail);
  if (s.file.empty()) return Reason(s);
  return QString::fromStdString(s.file.filename().string()) + QStringLiteral(": ") + Reason(s);
}

QString FileFailureText(FileTask task, const FileStatus& status) {
  QString what;
  QString next;  // how the game goes on, where it does
  switch (task) {
    case FileTask::LoadRulesForNewGame:
      what = QCoreApplication::translate(
          "FileMessages", "ルールを読み込めないため、新しいゲームを始められません。");
      break;
    case FileTask::DiscardSavedGame:
      what =
          QCoreApplication::translate("FileMessages", "保存されたゲームを破棄できませんでした。");
      next = QCoreApplication::translate(
          "FileMessages", "新しいゲームを始めます。保存されたゲームは、ファイルに残っています。");
      break;
    case FileTask::ClearResumedGame:
      what = QCoreApplication::translate(
          "FileMessages", "ゲームを再開しましたが、保存されたゲームを消せませんでした。");
      next = QCoreApplication::translate(
          "FileMessages", "次に起動したときも、同じゲームを再開できる状態のままです。");
      break;
    case FileTask::ResumeSavedGame:
      // Damaged contents and a file that could not be read get different sentences, since both
      // faults can come with this task.
      what = status.fault == FileFault::Damaged
                 ? QCoreApplication::translate(
                       "FileMessages", "保存されたゲームのデータが壊れているため、再開できません。")
                 : QCoreApplication::translate(
                       "FileMessages", "保存されたゲームを読み込めないため、再開できません。");
      break;
    case FileTask::SetDamagedGameAside:
      what = QCoreApplication::translate("FileMessages",
                                         "壊れた保存ゲームのファイルを別名にできませんでした。");
      break;
    case FileTask::RecordMonth:
      what = QCoreApplication::translate("FileMessages", "今月の得点を記録できませんでした。");
      break;
    case FileTask::RecordGame:
      what =
          QCoreApplication::translate("FileMessages", "このゲームの結果を記録できませんでした。");
      break;
  }
  // DiscardSavedGame, for one, gives three lines: what failed, the file with its fault, and how
  // play goes on. Tasks that leave `next` empty end after the second.
  QString text = what + QStringLiteral("\n") + FileStatusText(status);
  if (!next.isEmpty()) text += QStringLiteral("\n") + next;
  return text;
}

}  // namespace yamagara
