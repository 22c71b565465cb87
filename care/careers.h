/*
 * Gives each career its own component class, differing only in type name and Career constant. The
 * constructor copies the texts from that constant, and career() hands it to the shared code, which
 * reaches the right counters through it.
 */
#pragma once
// The baby's three careers: one behaviour (career_job.h), three sets of texts and counters.
#include "care/career_job.h"

namespace tw {

class ActorJob : public ComponentOf<ActorJob, CareerJob> {
public:
    static constexpr const char* kTypeName = "ActorJob";
    static const Career kCareer;
    static void RegisterOperations(OperationRegistry& r) { RegisterCareerOperations(r); }
    // Done here because a virtual career() called from the base constructor would not reach this
    // class yet.
    ActorJob() { TakeCareer(kCareer); }
    const Career& career() const override { return kCareer; }
};

class ModelJob : public ComponentOf<ModelJob, CareerJob> {
public:
    static constexpr const char* kTypeName = "ModelJob";
    static const Career kCareer;
    static void RegisterOperations(OperationRegistry& r) { RegisterCareerOperations(r); }
    ModelJob() { TakeCareer(kCareer); }
    const Career& career() const override { return kCareer; }
};

class SingerJob : public ComponentOf<SingerJob, CareerJob> {
public:
    static constexpr const char* kTypeName = "SingerJob";
    static const Career kCareer;
    static void RegisterOperations(OperationRegistry& r) { RegisterCareerOperations(r); }
    SingerJob() { TakeCareer(kCareer); }
    const Career& career() const override { return kCareer; }
};

}  // namespace tw
