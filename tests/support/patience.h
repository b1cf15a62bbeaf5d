#pragma once

/// How long, in milliseconds, a test waits for what is bound to happen before it calls it a failure.
///
/// It is long enough for a slow machine: a sanitizer build, or the whole suite in parallel on a loaded host. A test
/// that passes never waits that long, so it costs nothing there. A wait that stands for a time of the product itself (a
/// server's time-out, a stalled transfer) is not patience: it keeps a constant of its own.
constexpr int Patience = 60000;
