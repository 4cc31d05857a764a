#pragma once
// Marks an enumeration field that holds a set of flags, so that an editor may show it as a
// list of check boxes. It carries nothing and does nothing while the game runs; scene code
// may leave it out altogether.

namespace Tarn::Utils {

struct EnumFlagsAttribute {};

}  // namespace Tarn::Utils
