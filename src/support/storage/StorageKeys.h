/*
 * Names the stored preferences in one place, so that readers and writers agree on the exact text.
 * Changing a value here makes data saved under the old text unreachable, though the program still
 * compiles.
 */
#pragma once

namespace gs::StorageKeys {

// Every preference key of the program, written exactly as stored.
inline constexpr const char* authData = "ServiceAuth.keyStorageAuthData";
inline constexpr const char* payload = "ServicePayloads.keyPayload";
inline constexpr const char* terminalId = "ServiceTerminals.keyTerminalId";
inline constexpr const char* deviceName = "ServiceDevice.keyDeviceName";
inline constexpr const char* debugEnabled = "ServiceLumoraDebug.keyDebugEnabled";
inline constexpr const char* useDefaultConfig = "ServiceLumoraDebug.keyUseDefaultConfig";
inline constexpr const char* cachedLogsInFile = "ServiceDebug.keyCachedLogsInFile";
inline constexpr const char* slowRequests = "ServiceDebug.keySlowRequests";
inline constexpr const char* slowRequestsMs = "ServiceDebug.keySlowRequestsMs";
inline constexpr const char* slowRequestsUrl = "ServiceDebug.keySlowRequestsUrl";
inline constexpr const char* debugUrl = "ServiceLumoraAdapter.keyDebugUrl";
// ToolsStorage::isCredentialKey compares with this key and authData to route them to SecretStore
// and mask them in logs; a new credential key must be added there too.
inline constexpr const char* debugSecret = "ServiceLumoraAdapter.keyDebugSecret";
inline constexpr const char* figmaEnabled = "ToolsFigma.figmaEnabledKey";
inline constexpr const char* figmaUrl = "ToolsFigma.figmaUrlKey";

} // namespace gs::StorageKeys
