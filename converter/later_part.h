// The later part of a recording converted in two parts at once. It runs on
// a thread of its own from a little before the point where the parts meet,
// so that its signal chain has settled by then, and keeps what the earlier
// part needs to join it:
//   - a copy of its chain at each of the first block boundaries from the
//     meeting point on, which the earlier part compares with its own
//     chain there; where the two are equal, every edge after that point is
//     the one a single pass would find;
//   - its edges from the meeting point on, in a temporary file, so that
//     memory does not grow with the recording. The earlier part reads them
//     from there as they come, once it has joined, so that writing them
//     out overlaps the rest of this part's work.
// If the chains never agree, the earlier part goes on alone to the end and
// this part's work is dropped: the edges are always those of one pass.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tape_signal_chain.h"

namespace Converter_ns {

using EdgeTaker = std::function<void(std::span<double const>)>;

struct LaterPartOptions {
  std::string wavPath;
  TapeSignalChainOptions chain;  // its firstSample is set from the blocks below
  std::size_t blockFrames;
  std::uint64_t firstBlock;     // where this part starts reading
  std::uint64_t meetingBlock;   // the first block boundary compared
  std::uint64_t checkedBlocks;  // how many boundaries are compared at most
};

class LaterPart {
 public:
  explicit LaterPart(LaterPartOptions options);
  ~LaterPart();
  LaterPart(LaterPart const&) = delete;
  LaterPart& operator=(LaterPart const&) = delete;

  // Runs on its own thread: reads and converts to the end of the recording.
  void Run();
  // Waits until this part has passed block boundary `block`; its chain
  // there, or none when that boundary is not kept (beyond the compared
  // ones, or this part failed).
  TapeSignalChain const* ChainAt(std::uint64_t block);
  // Asks the thread to end early (the earlier part goes on alone).
  void Stop();
  // Once ChainAt(block) gave a chain: hands on every edge found after
  // boundary `block`, in order, as this part finds them, until it has
  // ended; or throws what stopped this part.
  void HandFrom(std::uint64_t block, EdgeTaker const& take);

 private:
  struct Checkpoint {
    TapeSignalChain chain;
    std::uint64_t edgesBefore;  // edges kept before this boundary
  };
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Convert();
  void Keep(std::vector<double>& edges);
  void Publish(TapeSignalChain const& chain);
  // Waits until edges after the first `handed` are in the file, or this part
  // has ended; how many are there.
  std::uint64_t WrittenAfter(std::uint64_t handed);

  LaterPartOptions options;
  std::unique_ptr<std::FILE, FileCloser> kept;  // the edges from the meeting point on
  std::uint64_t keptEdges = 0;                  // written by Run's thread alone
  std::mutex mutex;
  std::uint64_t writtenEdges = 0;  // kept edges that the file already holds
  std::condition_variable published;
  std::vector<Checkpoint> checkpoints;  // for boundaries meetingBlock, meetingBlock + 1, ...
  bool ended = false;
  bool stopping = false;
  std::exception_ptr failure;
};

}  // namespace Converter_ns
