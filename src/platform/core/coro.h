// The one place that picks the coroutine header: <coroutine> where the
// standard library has it (g++ 12), <experimental/coroutine> on libc++ 14
// (the browser build). Everything else says ww::coro::.
#pragma once

#if __has_include(<coroutine>) && !defined(WW_FORCE_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace ww::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace ww::coro
#else
#include <experimental/coroutine>
namespace ww::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ww::coro
#endif
