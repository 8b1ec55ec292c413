#pragma once
/// A vehicle's camera points for the camera views: where the head view's camera sits at the front
/// and at the back, and the vehicle's two extra cameras, which the chase and top views switch off.
///
/// Content sets: FrontCam, BackCam, FrontCamPos, BackCamPos.

#include "engine/scene/Behaviour.h"

class CamControllerLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Object> FrontCam, BackCam;
    engine::Ref<engine::Object> FrontCamPos;  // the head view's camera point
    engine::Ref<engine::Object> BackCamPos;   // the same looking back

    void setOffBothCam() {
        Show(FrontCam, false);
        Show(BackCam, false);
    }
    void setFrontCam() {
        Show(BackCam, false);
        Show(FrontCam, true);
    }
    void setFrontCamFirstTime() { setFrontCam(); }
    void setBackCam() {
        Show(FrontCam, false);
        Show(BackCam, true);
    }

private:
    static void Show(engine::Ref<engine::Object>& camera, bool shown) {
        if (engine::Object* o = camera.Get()) o->SetActive(shown);
    }
};
