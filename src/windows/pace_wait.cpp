/*
 * Both waits run a nested event loop, so any handler may run, and even start another wait, before
 * they return.
 */
#include "windows/pace_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <vector>

namespace yamagara {

namespace {

// The loops of WaitUntil now running, innermost last: a wake-up lets each one test its
// condition again.
std::vector<QEventLoop*>& WaitingLoops() {
  static std::vector<QEventLoop*> loops;
  return loops;
}

}  // namespace

void PaceWait(double seconds) {
  // Written as a negated test so that NaN returns at once too.
  if (!(seconds > 0)) return;
  if (QCoreApplication::closingDown()) return;
  // Rounded up, so a tiny wait is not lost: 0.0004 s becomes 1 ms.
  const double ms = std::ceil(seconds * 1000.0);
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(std::chrono::milliseconds(static_cast<long long>(ms)));
  loop.exec();
}

void WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    // At shutdown the wait ends although the condition may not hold.
    if (QCoreApplication::closingDown()) return;
    QEventLoop loop;
    WaitingLoops().push_back(&loop);
    loop.exec();
    WaitingLoops().pop_back();
  }
}

void Wake() {
  for (QEventLoop* loop : WaitingLoops()) loop->quit();
}

}  // namespace yamagara
