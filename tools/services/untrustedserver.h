#pragma once

#include <httplib.h>

#include <memory>

namespace services {

/// An HTTPS server with a fresh self-signed certificate, which no client should accept.
std::unique_ptr<httplib::Server> makeUntrustedServer();

} // namespace services
