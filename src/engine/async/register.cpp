/*
 * Ties routines and tasks to the frame loop: three phases each run one pass over both, and
 * teardown ends whatever is left.
 */
#include "engine/async/register.h"

#include "engine/async/coroutine.h"
#include "engine/async/task_frame.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

template <WaitPass pass>
void RunPass() {
    // Counted before anything resumes, so that a wait started during this pass is left for a later
    // one.
    PendingWait::BeginPass();
    Coroutine::ResumeAll(pass);
    TaskFrame::ResumeAll(pass);
}

} // namespace

void RegisterAsync() {
    Runtime::On(Phase::AfterPhysics) += &RunPass<WaitPass::FixedStep>;
    Runtime::On(Phase::Routines) += &RunPass<WaitPass::Update>;
    Runtime::On(Phase::EndOfFrame) += &RunPass<WaitPass::EndOfFrame>;
    Runtime::On(Phase::Teardown) += &Coroutine::StopAll;
    Runtime::On(Phase::Teardown) += &TaskFrame::CancelAll;
}

} // namespace Engine
