#pragma once

class KVeyJsApi;

/// Offers \a root a new handler for each of the "builtin" namespaces.
void registerBuiltinHandlers(KVeyJsApi *root);
