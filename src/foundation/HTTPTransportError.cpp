/*
 * Builds transport failures through named factories, each pairing a kind for code to branch on
 * with the message that what() returns. The constructor is private, so the pairs are fixed here;
 * only loadingFailed takes its text from the caller.
 */
#include "foundation/HTTPTransportError.h"

namespace orvane {

HTTPTransportError::HTTPTransportError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

HTTPTransportError HTTPTransportError::nonHTTPResponse() {
    return {Kind::nonHTTPResponse, "The server did not answer with an HTTP reply."};
}

HTTPTransportError HTTPTransportError::timedOut() { return {Kind::timedOut, "The request timed out."}; }

HTTPTransportError HTTPTransportError::bodyTooLarge() {
    return {Kind::bodyTooLarge, "The server's reply was too large."};
}

HTTPTransportError HTTPTransportError::loadingFailed(const std::string& reason) {
    return {Kind::loadingFailed, reason};
}

}  // namespace orvane
