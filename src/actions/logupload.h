#pragma once

/// False during the pause that follows an upload, in this process or an earlier one.
bool isLogUploadAllowed();
/// Has the launcher upload the last day's logs, and starts the pause. False when the launcher did not start.
bool startLogUpload();
