#include "windows/shared/file_messages.h"

#include <cstring>
#include <filesystem>

namespace yamagara {
namespace {

QString Reason(const FileStatus& s) {
  // The system's own words for the error, where there was one.
  const QString why =
      s.error != 0 ? QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(s.error)))
                   : QString();
  switch (s.fault) {
    case FileFault::None:
      return {};
    case FileFault::Missing:
      return QStringLiteral("ファイルがありません");
    case FileFault::NotRegular:
      return QStringLiteral("通常のファイルではありません");
    case FileFault::NoFolder: {
      // A file of the folder's name keeps the folder from being made: the player is to find
      // and move that file, so it is named whole.
      std::error_code ec;
      const std::filesystem::path folder = s.file.parent_path();
      const std::filesystem::file_status st = std::filesystem::status(folder, ec);
      if (!folder.empty() && std::filesystem::exists(st) && !std::filesystem::is_directory(st))
        return QStringLiteral("保存先のフォルダの代わりに、同じ名前のファイル %1 があります")
            .arg(QString::fromStdString(folder.string()));
      return QStringLiteral("保存先のフォルダがありません");
    }
    case FileFault::FolderReadOnly:
      return QStringLiteral("保存先のフォルダに書き込めません");
    case FileFault::ReadOnly:
      return QStringLiteral("読み取り専用です");
    case FileFault::Unreadable:
      return QStringLiteral("読み取りが許可されていません");
    case FileFault::NoAccess:
      return QStringLiteral("読み取りも書き込みも許可されていません");
    case FileFault::CannotCreate:
      return QStringLiteral("作成できません") + why;
    case FileFault::CannotRead:
      return QStringLiteral("読めません") + why;
    case FileFault::CannotWrite:
      return QStringLiteral("書き込めません") + why;
    case FileFault::CannotRemove:
      return QStringLiteral("削除できません") + why;
    case FileFault::Damaged:
      return QStringLiteral("中身が正しくありません");
  }
  return {};
}

}  // namespace

QString FileStatusText(const FileStatus& s) {
  if (s.fault == FileFault::Damaged && !s.detail.empty()) return QString::fromStdString(s.detail);
  if (s.file.empty()) return Reason(s);
  return QString::fromStdString(s.file.filename().string()) + QStringLiteral(": ") + Reason(s);
}

QString FileFailureText(FileTask task, const FileStatus& status) {
  QString what;
  QString next;  // how the game goes on, where it does
  switch (task) {
    case FileTask::LoadRulesForNewGame:
      what = QStringLiteral("ルールを読み込めないため、新しいゲームを始められません。");
      break;
    case FileTask::DiscardSavedGame:
      what = QStringLiteral("保存されたゲームを破棄できませんでした。");
      next = QStringLiteral("新しいゲームを始めます。保存されたゲームは、ファイルに残っています。");
      break;
    case FileTask::ClearResumedGame:
      what = QStringLiteral("ゲームを再開しましたが、保存されたゲームを消せませんでした。");
      next = QStringLiteral("次に起動したときも、同じゲームを再開できる状態のままです。");
      break;
    case FileTask::ResumeSavedGame:
      what = status.fault == FileFault::Damaged
                 ? QStringLiteral("保存されたゲームのデータが壊れているため、再開できません。")
                 : QStringLiteral("保存されたゲームを読み込めないため、再開できません。");
      break;
    case FileTask::SetDamagedGameAside:
      what = QStringLiteral("壊れた保存ゲームのファイルを別名にできませんでした。");
      break;
    case FileTask::RecordMonth:
      what = QStringLiteral("今月の得点を記録できませんでした。");
      break;
    case FileTask::RecordGame:
      what = QStringLiteral("このゲームの結果を記録できませんでした。");
      break;
  }
  QString text = what + QStringLiteral("\n") + FileStatusText(status);
  if (!next.isEmpty()) text += QStringLiteral("\n") + next;
  return text;
}

}  // namespace yamagara
