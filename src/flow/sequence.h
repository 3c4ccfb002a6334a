// The game's sequence of play as coroutines: a step that must wait for an answer (the end of a
// pacing step, a seat's card, a pick in the dealer draw, a result window's button) suspends the
// sequence, and the answer resumes it where it stopped. Nothing waits inside a call: the screen
// and the seats are asked and return at once, answering then or later.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace yamagara {

// A part of the sequence (a turn, a half turn, a month's start). It starts at once when called
// and runs as far as it can; awaited by the part that called it, it hands control back to that
// part when it ends. A part that ends without ever waiting (a silent screen answers everything
// at once) costs no suspension, so a whole game then runs as plain nested calls of bounded
// depth.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        const std::coroutine_handle<> next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // Whether the part has run to its end (or was never started).
  bool Done() const { return !handle_ || handle_.done(); }

  bool await_ready() const noexcept { return Done(); }
  void await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().continuation = caller;
  }
  void await_resume() const noexcept {}

 private:
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  // A part dropped before its end takes its own unfinished parts with it.
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace yamagara
