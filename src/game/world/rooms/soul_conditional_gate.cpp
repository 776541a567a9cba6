namespace game {


REGISTER_COMPONENT(SoulConditionalGate);

void SoulConditionalGate::FirstFrameStep() {
    Destroy(GetObject());
}

}  // namespace game
