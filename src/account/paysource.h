#pragma once

#include <QString>

class KAppRuntimeEnv;

/// On whose behalf a purchase is made: the metadata's pay source, or "pc_" and the app id without metadata.
QString paySource(KAppRuntimeEnv &env);

/// Fills in "${platform}", "${csource}" and "${component}" (the launch source), percent-encoded.
/// A link without "${csource}" is no template, and stays as it is.
QString expandOperationsLink(QString link, KAppRuntimeEnv &env);
