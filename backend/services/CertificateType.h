#pragma once

namespace Assets::Scripts::Backend {

// The level of the certificate a player holds; "setCertificate" tells the
// service about the higher one.
enum class CertificateType { Default = 0, Plus = 1 };

}  // namespace Assets::Scripts::Backend
