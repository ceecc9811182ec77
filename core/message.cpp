/*
 * Joins a message's context and reason into one line.
 */
#include "core/message.h"

namespace texcube {

std::string Message::Text() const {
  return reason.empty() ? Context() : Context() + ": " + reason;
}

}  // namespace texcube
