#pragma once

#include "../../../src/infrastructure/runtime/eventnames.h" // PENDING
