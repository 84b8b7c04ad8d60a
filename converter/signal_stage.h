// The shape every stage of the converter's signal path shares, from the
// filters to the pulse quantiser:
//   - it is built from a struct of named options (its defaults, where a
//     value has a sensible one, are the struct's own);
//   - Receive(in, out) takes the next block and writes (to a span) or
//     appends (to a vector) what it gives for it;
//   - Finish(out), where a stage holds something back, gives the rest
//     after the last block;
//   - what it carries from block to block stays private.
// Stages that work sample by sample also have an inline Step, so that the
// chain can run several of them in one loop (see TapeSignalChain).
#pragma once

#include <cstddef>
#include <span>

namespace Converter_ns {

// Receive for a stage made of Step: the loop works on a local copy, which
// the compiler keeps in registers.
template <class Stage>
void ReceiveBySteps(Stage& stage, std::span<double const> in, std::span<double> out) {
  Stage local = stage;
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = local.Step(in[i]);
  stage = local;
}

}  // namespace Converter_ns
