#include "model/context/ReadOrder.h"

namespace orvane {

bool ReadOrder::admit(const void* list, Ticket ticket) {
    auto& last = published_[list];
    if (ticket <= last) {
        return false;
    }
    last = ticket;
    return true;
}

}  // namespace orvane
