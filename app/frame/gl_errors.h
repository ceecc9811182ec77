#pragma once

namespace texcube {

// Drops the errors earlier calls left (the first model transform's stack
// underflow among them), so that the next glGetError speaks of what follows
// alone.
void DiscardGlErrors();

}  // namespace texcube
