// The sections of the compiled library in build order: the dispatcher's table
// is the union of their tables.
#include "compiled/compiled.h"

extern const CompiledSection SecStartup;
extern const CompiledSection SecRecordEntries;
extern const CompiledSection SecLinkClosures;
extern const CompiledSection SecTopicRuns;
extern const CompiledSection SecJointAngles;
extern const CompiledSection SecTracedProcedures;
extern const CompiledSection SecPointLibrary;
extern const CompiledSection SecBlockAxes;
extern const CompiledSection SecFaceHubs;
extern const CompiledSection SecModelBlocks;
extern const CompiledSection SecMotionProcesses;
extern const CompiledSection SecProcessSteps;
extern const CompiledSection SecRecordBuilders;
extern const CompiledSection SecPlaneGeometry;
extern const CompiledSection SecShowSteps;
extern const CompiledSection SecRangeRecords;
extern const CompiledSection SecReachChecks;
extern const CompiledSection SecCaptionedSequences;
extern const CompiledSection SecFaceNormals;
extern const CompiledSection SecRelinking;
extern const CompiledSection SecRelinkingDemos;
extern const CompiledSection SecEngineGlue;
extern const CompiledSection SecRegisterSetters;
extern const CompiledSection SecCoreVerbs;
extern const CompiledSection SecMotionA;
extern const CompiledSection SecMotionB;
extern const CompiledSection SecCoreMotion;
extern const CompiledSection SecMotionSteps;
extern const CompiledSection SecFactLoaders;
extern const CompiledSection SecStepSequences;

const CompiledSection* const CompiledSections[] = {
    &SecStartup,
    &SecRecordEntries,
    &SecLinkClosures,
    &SecTopicRuns,
    &SecJointAngles,
    &SecTracedProcedures,
    &SecPointLibrary,
    &SecBlockAxes,
    &SecFaceHubs,
    &SecModelBlocks,
    &SecMotionProcesses,
    &SecProcessSteps,
    &SecRecordBuilders,
    &SecPlaneGeometry,
    &SecShowSteps,
    &SecRangeRecords,
    &SecReachChecks,
    &SecCaptionedSequences,
    &SecFaceNormals,
    &SecRelinking,
    &SecRelinkingDemos,
    &SecEngineGlue,
    &SecRegisterSetters,
    &SecCoreVerbs,
    &SecMotionA,
    &SecMotionB,
    &SecCoreMotion,
    &SecMotionSteps,
    &SecFactLoaders,
    &SecStepSequences,
};
const UL CompiledSectionCount = sizeof CompiledSections / sizeof CompiledSections[0];

// The sections that list words not built yet, in build order. A section joins
// this list when its words are all declared and entered in its table.
extern const CompiledPending PendStartup;
extern const CompiledPending PendRecordEntries;
extern const CompiledPending PendLinkClosures;
extern const CompiledPending PendTopicRuns;
extern const CompiledPending PendJointAngles;
extern const CompiledPending PendTracedProcedures;
extern const CompiledPending PendPointLibrary;
extern const CompiledPending PendBlockAxes;
extern const CompiledPending PendFaceHubs;
extern const CompiledPending PendModelBlocks;
extern const CompiledPending PendMotionProcesses;
extern const CompiledPending PendProcessSteps;
extern const CompiledPending PendRecordBuilders;
extern const CompiledPending PendPlaneGeometry;
extern const CompiledPending PendShowSteps;
extern const CompiledPending PendRangeRecords;
extern const CompiledPending PendReachChecks;
extern const CompiledPending PendCaptionedSequences;
extern const CompiledPending PendFaceNormals;
extern const CompiledPending PendRelinking;
extern const CompiledPending PendRelinkingDemos;
extern const CompiledPending PendEngineGlue;
extern const CompiledPending PendRegisterSetters;
extern const CompiledPending PendCoreVerbs;
extern const CompiledPending PendMotionA;
extern const CompiledPending PendMotionB;
extern const CompiledPending PendCoreMotion;
extern const CompiledPending PendMotionSteps;
extern const CompiledPending PendFactLoaders;
extern const CompiledPending PendStepSequences;

const CompiledPending* const PendingSections[] = {
    &PendStartup,
    &PendRecordEntries,
    &PendLinkClosures,
    &PendTopicRuns,
    &PendJointAngles,
    &PendTracedProcedures,
    &PendPointLibrary,
    &PendBlockAxes,
    &PendFaceHubs,
    &PendModelBlocks,
    &PendMotionProcesses,
    &PendProcessSteps,
    &PendRecordBuilders,
    &PendPlaneGeometry,
    &PendShowSteps,
    &PendRangeRecords,
    &PendReachChecks,
    &PendCaptionedSequences,
    &PendFaceNormals,
    &PendRelinking,
    &PendRelinkingDemos,
    &PendEngineGlue,
    &PendRegisterSetters,
    &PendCoreVerbs,
    &PendMotionA,
    &PendMotionB,
    &PendCoreMotion,
    &PendMotionSteps,
    &PendFactLoaders,
    &PendStepSequences,
};
const UL PendingSectionCount = sizeof PendingSections / sizeof PendingSections[0];
