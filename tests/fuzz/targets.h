#pragma once

#include <QByteArray>

#include <functional>

/// Hands one input to an entry of the product that takes outside text.
using FuzzTarget = std::function<void(const QByteArray &input)>;

/// Sets up the target of that name, in the current TestHome; empty for an unknown name.
FuzzTarget makeFuzzTarget(const QByteArray &name);
